/*
 * Turns one fire of a weapon into effects on the battlefield. PlayAtk picks a pattern by category:
 * flying shots go through Shoot, effects that stand at a place or around the hero through Strike,
 * and lobbed ones through Lob. Each of these gets its effect from Take, which names, places,
 * animates and arms it; from there either its SkillMotor or the timer of TargetAttack brings it
 * back to the pool. Init has to run first, since the nodes and the target picker's root are empty
 * until then.
 */
#include "battle/weapons/weapon_launcher.h"

#include <chrono>
#include <cmath>

#include "battle/arena.h"
#include "battle/hero/player_info.h"
#include "battle/hero/player_motor.h"
#include "battle/weapons/skill_motor.h"
#include "foundation/extend.h"
#include "shell/resources/resource_manager.h"
#include "shell/ui/extend.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/ui_manager.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using PlanTable::SkillDetail;

namespace {

constexpr int kSteadyFramesPerSecond = 20;
constexpr float kStrikeFramesPerSecond = 7;
constexpr std::chrono::milliseconds kTargetMemory{500};
constexpr Vec3 kWhereItIs{0, 0, 0};

}  // namespace

void WeaponLauncher::Init() {
  const Node& hero = _hero.GetNode();
  _playerMotor = hero.Get<PlayerMotor>();
  _weaponRoot = hero.Get("../WeaponRoot");
  _recycleTf = hero.Get("../Recycle");
  _foot = hero.Get("Foot");
  _center = hero.Get("Center");
  _maxRange = hero.Get("MaxRange");
  targets.SetEnemyRoot(hero.Get("../EnemyRoot"));
  // This task is not cancelled, unlike the one in TargetAttack, so the taken enemies come free
  // again every half second.
  Arena::AddRunTask(_hero, kTargetMemory, [this](auto) { targets.Forget(); });
}

void WeaponLauncher::PlayAtk(const SkillDetail& skillDetail) {
  using namespace WeaponRules;
  const Vec3 position = _hero.GetNode().Position();
  const int count = ShotCount(skillDetail, _hero.Attribute);
  const float range = Extend::Coefficient(_hero.Attribute.CastRangeCoefficient) * skillDetail.CastRange1;
  const float wholeRange = std::trunc(range);

  // The orbiting darts have no case here: AddFeiBiao starts them, and a fire of theirs does
  // nothing.
  switch (skillDetail.CategoryId) {
    case kSoulThorn:  // The one volley that books do not enlarge.
      return Shoot(skillDetail, PairedShots(skillDetail.SkillDmgCnt1, _playerMotor->Dir), Pace::TwiceASecond);
    case kFireball:
      return Shoot(skillDetail, FanShots(count, _playerMotor->Dir), Pace::TwiceASecond);
    case kIceDragon:
      Shoot(skillDetail, SweepingShots(count, _upSkillPos), Pace::Steady);
      // The next fire goes on where this one stopped: three shots at 0, -30 and -60 degrees are
      // followed by one at -90.
      _upSkillPos += count;
      return;
    case kBlizzard:
    case kContagion:
    case kFireTornado:
    case kThunderFlame:
      return Shoot(skillDetail, SpreadShots(count), Pace::Steady);
    case kThunderArrow:
      if (const Node* enemy = targets.GetLatelyTransform(position, wholeRange)) {
        Shoot(skillDetail, AimedShots(count, enemy->Position() - position), Pace::Steady);
      }
      return;
    case kShockwave:
      return Surround(skillDetail, *_foot);
    case kHolyShield:
      return Surround(skillDetail, *_center);
    case kSkySlash:
    case kThunderstorm:
      // The slower speed has to come after Strike, as Take sets the steady one on the way.
      Strike(skillDetail, targets.GetLatelyTarget(position, range)).Get<SrcAnimator>().SetSpeed(kStrikeFramesPerSecond);
      return;
    case kIcicleFall:
    case kPoisonRain:
      if (const Node* enemy = targets.GetRandomTarget(position, wholeRange)) Strike(skillDetail, enemy->Position());
      return;
    case kPoisonBomb:
      return Lob(skillDetail, position, targets.GetRandomTargetPos(position, wholeRange));
    case kMeteor:
      return Lob(skillDetail, _maxRange->Position(), targets.GetRandomTargetPos(position, wholeRange));
  }
}

void WeaponLauncher::AddFeiBiao(const SkillDetail& skillDetail) {
  const WeaponArt& art = WeaponArt::Of(skillDetail);
  Node* darts = _center->Find(art.effectName);
  if (!darts) {
    darts = &GetSkillTf(art.effect.address, *_center);
    // Find looks for this name at the next level, so the same node orbits on and no second one is
    // taken from the pool.
    darts->name = art.effectName;
    Arena::Play(*darts, art.effect.frames, true);
  }
  // Kept oddity: unlike every other range, this one is in hundredths of a world unit.
  darts->SetLocalPosition({skillDetail.CastRange1 * 0.01f * GlobalConfig::screenWorldRate, 0, 0});
  SkillMotor& motor = darts->Get<SkillMotor>();
  motor.Init(_hero, art.effect.address);
  motor.StartRotation(skillDetail);
}

void WeaponLauncher::TargetAttack(Node& tf, int duration, Vec3 target, const std::string& tfAddress) {
  if (target == TargetPicker::kNoNearest) return PutSkillTf(tfAddress, tf);
  if (target != kWhereItIs) tf.SetPosition(target);
  const TaskHelper::Mills lasts(DurationFactor() * duration);
  // The address is copied into the task, which may run when the caller's string is gone.
  Arena::AddRunTask(_hero, lasts, [this, effect = engine::Ref<Node>(tf), tfAddress](auto task) {
    // The task repeats until it is cancelled; without this the effect would go back to the pool
    // again, perhaps out of a later use.
    task.Cancel();
    PutSkillTf(tfAddress, *effect);
  });
}

SkillMotor& WeaponLauncher::TakeArea(const SkillDetail& skillDetail, const WeaponArt::Stage& stage) {
  SkillMotor& effect = Take(skillDetail, stage, Pace::Steady);
  const float scale = Extend::Coefficient(skillDetail.DmgRange);
  effect.GetNode().SetLocalScale({scale, scale, 0});
  return effect;
}

Node& WeaponLauncher::GetSkillTf(std::string_view address, Node& parent) const {
  return Extend::ClearCloneName(Arena::Take(address, parent));
}

void WeaponLauncher::PutSkillTf(std::string_view address, Node& tf) const {
  ResourceManager::PutTransform(address, tf, _recycleTf.get());
}

SkillMotor& WeaponLauncher::Take(const SkillDetail& skillDetail, const WeaponArt::Stage& stage, Pace pace) {
  Node& effect = GetSkillTf(stage.address, *_weaponRoot);
  effect.name = WeaponArt::Of(skillDetail).effectName;
  effect.SetPosition(_hero.GetNode().Position());
  SrcAnimator& animator = Arena::Play(effect, stage.frames, true);
  // TwiceASecond sets nothing and so keeps the speed that Arena::Play leaves.
  if (pace == Pace::Steady) animator.SetSpeed(kSteadyFramesPerSecond);

  SkillMotor& motor = effect.Get<SkillMotor>();
  motor.Init(_hero, stage.address);
  return motor;
}

void WeaponLauncher::Shoot(const SkillDetail& skillDetail, const WeaponRules::Directions& directions, Pace pace) {
  for (const Vec2 direction : directions) {
    Take(skillDetail, WeaponArt::Of(skillDetail).effect, pace).StartMoveToNorm(direction, skillDetail, _hero.Attribute);
  }
}

void WeaponLauncher::Surround(const SkillDetail& skillDetail, Node& anchor) {
  Node& effect = Strike(skillDetail, kWhereItIs);
  // As a child of the anchor the effect moves with the hero while it lasts. The local position is
  // cleared afterwards, since it is relative to the new parent.
  effect.SetParent(&anchor);
  effect.SetLocalPosition({0, 0, 0});
}

// Kept oddity: the duration bonus counts here, and once more in TargetAttack.
Node& WeaponLauncher::Strike(const SkillDetail& skillDetail, Vec3 target) {
  const WeaponArt& art = WeaponArt::Of(skillDetail);
  Node& effect = TakeArea(skillDetail, art.effect).GetNode();
  UIManager::PlayAudioClip(art.sound);
  // With a factor of 1.5, a Duration of 1000 becomes 1500 here and 2250 in TargetAttack.
  TargetAttack(effect, static_cast<int>(DurationFactor() * skillDetail.Duration), target, art.effect.address);
  return effect;
}

void WeaponLauncher::Lob(const SkillDetail& skillDetail, Vec3 from, Vec3 target) {
  // Checked before TakeArea, so that without a target no effect leaves the pool.
  if (target == TargetPicker::kNoRandom) return;
  SkillMotor& ball = TakeArea(skillDetail, WeaponArt::Of(skillDetail).effect);
  // Take has put the ball at the hero; a meteor starts elsewhere, so its place is set before the
  // flight begins.
  ball.GetNode().SetPosition(from);
  ball.StartMove2(target, skillDetail, DurationFactor());
}

float WeaponLauncher::DurationFactor() const { return Extend::Coefficient(_hero.Attribute.DurationCoefficient); }
