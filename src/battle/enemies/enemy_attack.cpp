/*
 * Turns one attack of a monster into pooled shots, each with a motor that moves it from then on.
 * Ordinary monsters fire a single aimed shot, while a boss fires the pattern that its skill names.
 * The patterns get their shots from GetSkillTf, which places, names and animates them, and start
 * all of them within the one call; a later ring or step is a shot that was given a delay. The
 * result is the time for which the monster must stand still.
 */
#include "battle/enemies/enemy_attack.h"

#include "battle/arena.h"
#include "battle/enemies/monster_weapon_motor.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kBossGroup = 2;

// The time from the first ring of a pattern to its second.
constexpr int kRingMills = 540;

// Every pattern starts to the left and goes round counter-clockwise.
Vec2 Spoke(int degrees) { return engine::Turned({-1, 0}, degrees); }

}  // namespace

// The two positions are copied as they are at this moment. The row and the two nodes are kept by
// reference and have to outlive the object.
EnemyAttack::EnemyAttack(const PlanTable::Monster& monster, Vec3 enemy, Vec3 hero, engine::Node& weaponRoot,
                         engine::Node& recycleTf)
    : _monster(monster),
      _enemy(enemy),
      _hero(hero),
      _weaponRoot(weaponRoot),
      _recycleTf(recycleTf),
      _address("enemy/weapon/" + monster.Skill) {}

float EnemyAttack::Fire() const {
  if (_monster.Group != kBossGroup) {
    GetSkillTf(_enemy, _hero - _enemy).StartMove(_monster, _hero - _enemy);
    // No pause: the monster walks on at once.
    return 0;
  }
  const std::string& skill = _monster.Skill;
  if (skill == "魔法弹") return MofaDanSkill();
  if (skill == "空气炮") return KongQiPaoSkill();
  if (skill == "龙卷风") return LongJuanFengSkill();
  if (skill == "龙卷风2") return LongJuanFeng2Skill();
  if (skill == "寒冰弹") return HanBingDanSkill();
  if (skill == "金雷阵") return JinLeiZhenSkill();
  return 0;
}

int EnemyAttack::GetScale(std::string_view skillName) {
  constexpr std::pair<std::string_view, int> kScales[] = {
      {"空气炮", 20}, {"寒冰弹", 40}, {"魔法弹", 50}, {"龙卷风", 80}, {"金雷阵", 40}, {"龙卷风2", 40},
  };
  constexpr int kOtherScale = 30;
  for (const auto& [name, scale] : kScales) {
    if (name == skillName) return scale;
  }
  return kOtherScale;
}

float EnemyAttack::MofaDanSkill() const {
  constexpr int kShots = 36;
  constexpr int kStepDegrees = 20;
  constexpr int kStepMills = 30;
  for (int shot = 0; shot < kShots; ++shot) {
    // 36 steps of 20 degrees make 720, the two turns. Shot 18 points left again like shot 0, but
    // sets off 540 ms later.
    const Vec2 direction = Spoke(kStepDegrees * shot % 360);
    GetSkillTf(_enemy, direction).MoFaDanMove(_monster, direction, kStepMills * shot);
  }
  return Arena::Seconds(kStepMills * kShots);
}

float EnemyAttack::KongQiPaoSkill() const {
  constexpr int kShotsPerRing = 12;
  constexpr int kStepDegrees = 30;
  for (int shot = 0; shot < 2 * kShotsPerRing; ++shot) {
    const int ring = shot / kShotsPerRing;
    // Shot 12 opens the second ring at 30 * 12 + 15 = 375 degrees, which is 15 past a full turn
    // and so midway between two shots of the first.
    const Vec2 direction = Spoke(kStepDegrees * shot + kStepDegrees / 2 * ring);
    GetSkillTf(_enemy, direction).MoFaDanMove(_monster, direction, kRingMills * ring);
  }
  return Arena::Seconds(kRingMills);
}

float EnemyAttack::LongJuanFengSkill() const {
  constexpr int kStepDegrees = 60;
  for (int degrees = 0; degrees < 360; degrees += kStepDegrees) {
    // Six tornadoes, at 0, 60 and so on up to 300 degrees. No facing is passed, so the picture
    // starts unturned.
    GetSkillTf(_enemy).LongJuanFengMove(_monster, Spoke(degrees), kStepDegrees);
  }
  return Arena::Seconds(_monster.Duration);
}

// The ring closes on the spot where the hero stood at firing; it does not follow.
float EnemyAttack::LongJuanFeng2Skill() const { return CloseRingOn(_hero); }

float EnemyAttack::HanBingDanSkill() const {
  constexpr int kShotsPerRing = 8;
  constexpr int kStepDegrees = 44;  // Kept oddity: one short of closing the ring evenly.
  for (int shot = 0; shot < 2 * kShotsPerRing; ++shot) {
    const int ring = shot / kShotsPerRing;
    // The remainder puts both rings on the same angles, 0 to 308 degrees: shots 0 and 8 both point
    // left. The ring's number goes along to tell the motor which of the two it moves.
    const Vec2 direction = Spoke(kStepDegrees * (shot % kShotsPerRing));
    GetSkillTf(_enemy, direction).HanBingDanMove(_monster, direction, kRingMills * ring, ring);
  }
  // The second ring sets off 540 ms late, so with a Duration of 2000 the boss stands for 2.54
  // seconds.
  return Arena::Seconds(_monster.Duration + kRingMills);
}

float EnemyAttack::JinLeiZhenSkill() const { return CloseRingOn(_enemy); }

float EnemyAttack::CloseRingOn(Vec3 center) const {
  constexpr int kStepDegrees = 45;
  for (int degrees = 0; degrees < 360; degrees += kStepDegrees) {
    const Vec2 outward = Spoke(degrees) * Arena::WorldUnits(_monster.CastRange);
    // The shot gets the whole way back to the center, not just a direction: one placed 3 units to
    // the left is given 3 units to the right.
    GetSkillTf(center + Vec3(outward, 0)).JinLeiZhenMove(_monster, -outward);
  }
  return Arena::Seconds(_monster.Duration);
}

// A shot is named by its monster, which is how the hero learns its damage.
MonsterWeaponMotor& EnemyAttack::GetSkillTf(Vec3 position, Vec2 facing) const {
  const float scale = GetScale(_monster.Skill);
  engine::Node& shot = Arena::Take(_address, _weaponRoot, {scale, scale, 1});
  shot.name = std::to_string(_monster.Id);
  // Set after Take, which has put the shot at the origin of the weapon root.
  shot.SetPosition(position);
  shot.SetRotation(engine::RotationZ(engine::AngleOf(facing)));
  Arena::Play(shot, ResourcesLoader::LoadAtlas("EnemySkill_p/" + _monster.Skill), true);

  auto& motor = shot.Get<MonsterWeaponMotor>();
  // The shot outlives this object, so its motor is told the pool's address and the recycling node.
  motor.Init(_recycleTf, _address);
  return motor;
}
