/*
 * Moves one enemy towards the hero, lets a ranged one attack, and turns touches by the hero's
 * weapons into damage. OnCreate finds the node's parts once, and StartMove then begins each life
 * from the pool. InitAtkPlayer has to follow StartMove, which switches attacking off. A hit goes
 * from the collider through Injured and PlayAnim to EnemyStatusInfo, which takes the loss, while
 * Update runs the status effects, the attack timer and the chase.
 */
#include "battle/enemies/enemy_motor.h"

#include "battle/arena.h"
#include "battle/enemies/enemy_attack.h"
#include "battle/enemies/enemy_rules.h"
#include "battle/enemies/enemy_status_info.h"
#include "battle/hero/player_info.h"
#include "battle/weapons/skill_motor.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/motions.h"
#include "foundation/utils/collections.h"
#include "foundation/utils/geometry.h"
#include "foundation/utils/parse.h"
#include "gamedata/tables/config_manager.h"
#include "shell/resources/resource_manager.h"
#include "shell/ui/extend.h"
#include "shell/ui/src_animator.h"

using engine::Node;
using engine::Vec3;
using PlanTable::SkillDetail;

namespace {

constexpr float kPercent = 0.01f;
// Compared with a squared distance, so the enemy stops at about 0.45 units from the hero.
constexpr float kStopsWithinSquared = 0.2f;  // World units.
constexpr float kRetrySeconds = 0.5f;

constexpr float kHopHeight = 5;
constexpr float kHopSeconds = 1;
constexpr Vec3 kPunch{2, 2, 2};
constexpr float kPunchSeconds = 2;

constexpr std::string_view kInjuredAddress = "enemy/InjuredAnim";
constexpr Vec3 kOrdinaryInjuredScale{100, 100, 1};
constexpr Vec3 kBossInjuredScale{200, 160, 1};

}  // namespace

void EnemyMotor::StartMove(PlayerInfo& playerInfo, Node& recycleTf) {
  _playerInfo = playerInfo;
  _playerTf = playerInfo.GetNode();
  _recycleTf = recycleTf;
  // Worked out once for each life, from the level at its start.
  _speed = Arena::WorldUnits(EnemyRules::Speed(_enemyStatusInfo->GetMonster(), *GlobalConfig::Level));
  // A node from the pool must not bring along the effects of its last life.
  _effects.Clear();
  _skillCastTime = 0;
  _isAtk = false;
  _isMove = true;
  if (_jumpSequence) _jumpSequence->Play();
}

void EnemyMotor::StopMove() {
  _isMove = _isAtk = false;
  _effects.Clear();
  if (_jumpSequence) _jumpSequence->Pause();
}

void EnemyMotor::InitAtkPlayer(const PlanTable::Monster& monster, Node& weaponRoot) {
  _monster = &monster;
  _weaponRootTf = weaponRoot;
  // The first attempt comes half a second from now, not at once.
  _skillCoolTime = kRetrySeconds;
  _isAtk = true;
}

bool EnemyMotor::AtkPlayer() {
  const Vec3 position = GetNode().Position();
  const Vec3 hero = _playerTf->Position();
  const float reach = Arena::WorldUnits(_monster->TriggerRange);
  // Comparing squares spares the root: with a reach of 3, a hero 2 across and 2 up is at 8, within
  // 9, and is attacked.
  if (UtilsExtend::Distance2NoSqrt(hero, position) > reach * reach) return false;
  _skillCastTime = EnemyAttack(*_monster, position, hero, *_weaponRootTf, *_recycleTf).Fire();
  return true;
}

void EnemyMotor::Injured(Node& skillTf) {
  PlayerInfo& hero = *_playerInfo;
  // A weapon's node is named by its category number. Any other name counts as 0, and a category
  // that the hero does not hold ends the hit without damage.
  const int category = UtilsExtend::TryParse<int>(skillTf.name).value_or(0);
  const SkillDetail* weapon = UtilsExtend::GetValue(hero.SkillDic(), category);
  if (!weapon) return;

  // The thorn is the one shot that does not pierce.
  if (category == WeaponRules::kSoulThorn) skillTf.Get<SkillMotor>().ReturnToPool();
  const float damage = WeaponRules::HitDamage(*weapon, hero.Attribute, _enemyStatusInfo->GetAtk());
  // The hero is credited with the damage of the hit, not with the loss that DeductHpAnim returns
  // later.
  hero.AddSkillAtk(category, damage);
  if (_punchTweener) _punchTweener->Restart();
  PlayAnim(*weapon, damage);
}

void EnemyMotor::PlayAnim(const SkillDetail& skillDetail, float weaponAtk) {
  // Without a hit effect there is no animation to wait for, so the loss is taken at once. The
  // status effect is not rolled either, as that comes after this return.
  if (skillDetail.HitEffect.empty()) return _enemyStatusInfo->DeductHp(_enemyStatusInfo->DeductHpAnim(weaponAtk));

  ExecuteEffect(skillDetail, weaponAtk);
  const float loss = _enemyStatusInfo->DeductHpAnim(weaponAtk);
  const engine::Ref<Node> animation = GetInjuredTf();
  const auto land = [this, animation, loss] {
    PutInjuredTf(*animation);
    _enemyStatusInfo->DeductHp(loss);
  };
  // The loss was worked out above, at the hit, but is taken only when the animation completes. The
  // same callback returns the animation to the pool.
  Arena::Play(*animation, WeaponArt::Of(skillDetail).hitFrames, false).OnComplete(this, land, true);
}

// A tick's damage is worked out and shown once, at the hit.
void EnemyMotor::ExecuteEffect(const SkillDetail& skillDetail, float weaponAtk) {
  const int roll = engine::Random::Range(0, 100);
  const auto* buff = PlanTable::ConfigManager::GetConfigById<PlanTable::Buff>(skillDetail.BuffType);
  // A roll up to and including the probability passes: with 30, a roll of 30 brings the effect and
  // 31 does not.
  if (!buff || skillDetail.BuffProbability < roll) return;
  // A buff of 20 percent on a hit of 50 hands 10 to DeductHpAnim. Without a positive Time there is
  // no tick, and that call is left out.
  const float tick = buff->Time > 0 ? _enemyStatusInfo->DeductHpAnim(buff->DamgePercent * weaponAtk * kPercent) : 0;
  // The start time has to come from the same clock that Update passes to Advance.
  _effects.Add(*buff, skillDetail.BuffInfo, tick, engine::RealSeconds());
}

Node& EnemyMotor::GetInjuredTf() const {
  const bool isBoss = _enemyStatusInfo->GetType() == MonsterType::Boss;
  return Extend::ClearCloneName(
      Arena::Take(kInjuredAddress, *_animRootTf, isBoss ? kBossInjuredScale : kOrdinaryInjuredScale));
}

void EnemyMotor::PutInjuredTf(Node& tf) const { ResourceManager::PutTransform(kInjuredAddress, tf, _recycleTf.get()); }

// A parked animation stands still, and its next use drops the hit that it was carrying.
void EnemyMotor::PutTf(std::string_view address) const {
  while (_animRootTf->ChildCount() > 0) PutInjuredTf(_animRootTf->Child(0));
  // The enemy goes last, or its animations would enter the pool as its children.
  ResourceManager::PutTransform(address, GetNode(), _recycleTf.get());
}

void EnemyMotor::OnTriggerBegin(engine::Collider& other) {
  // A touch during a pause is dropped, not kept for later.
  if (!GlobalConfig::IsPause && other.GetNode().tag == Arena::kHeroWeaponTag) Injured(other.GetNode());
}

void EnemyMotor::OnCollisionBegin(const engine::Collision& collision) { OnTriggerBegin(*collision.other); }

void EnemyMotor::OnCreate() {
  _enemyStatusInfo = GetNode().Get<EnemyStatusInfo>();
  _animRootTf = GetNode().Get("Anim");
  Node& icon = GetNode().Get("Icon");
  // The hop moves the icon, not the enemy's node, so it does not disturb the position that Chase
  // sets.
  _jumpSequence = engine::JumpLocal(icon, {0, 0, 0}, kHopHeight, 1, kHopSeconds).SetLoops(engine::Tween::kEndless);
  // Made once and paused; each hit restarts it, so quick hits do not pile up tweens.
  _punchTweener = engine::PunchPosition(icon, kPunch, kPunchSeconds).Pause();
}

// Status effects do not wait for a pause.
void EnemyMotor::Update(float seconds) {
  if (!_effects.IsEmpty()) {
    // Comes before the check of _isMove, so a StopMove during this call holds for the same frame.
    if (const float damage = _effects.Advance(engine::RealSeconds()); damage > 0) _enemyStatusInfo->DeductHp(damage);
  }
  if (GlobalConfig::IsPause || !_isMove) return;

  if (_isAtk) {
    _skillCoolTime -= seconds;
    // After a shot the wait is the monster's Time, 3 seconds for 3000. Out of reach it tries again
    // in half a second.
    if (_skillCoolTime <= 0) _skillCoolTime = AtkPlayer() ? Arena::Seconds(_monster->Time) : kRetrySeconds;
  }
  // The cool time above runs on during a cast, so it counts from the start of the attack, not from
  // its end.
  if (_skillCastTime > 0) {
    _skillCastTime -= seconds;
  } else {
    Chase(seconds);
  }
}

void EnemyMotor::Chase(float seconds) const {
  Node& node = GetNode();
  const Vec3 position = node.Position();
  const Vec3 toHero = _playerTf->Position() - position;
  // This also keeps a zero vector, from an enemy right on the hero, out of Normalized.
  if (glm::dot(toHero, toHero) < kStopsWithinSquared) return;
  // A _speed of 2 with a coefficient of 1 and an effect of 50 percent gives 1 unit a second.
  const float speed = GlobalConfig::MonsterMoveSpeedCoefficient * _speed * _effects.SpeedPercent() * kPercent;
  // The depth is dropped from the step, so the enemy stays at its own.
  node.SetPosition(position + Vec3(engine::Vec2(engine::Normalized(toHero)) * speed * seconds, 0));
}
