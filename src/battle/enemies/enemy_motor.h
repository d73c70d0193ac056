#pragma once

#include <string_view>

#include "battle/enemies/status_effects.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gamedata/tables/skill_rows.h"

class EnemyStatusInfo;
class PlayerInfo;

// An enemy's body: it hops after the hero, times its own attacks, and takes the hits of the hero's weapons with their
// animations and status effects.
class EnemyMotor final : public engine::Component {
 public:
  // Starting forgets the slows, casts and attacks of an earlier life.
  void StartMove(PlayerInfo& playerInfo, engine::Node& recycleTf);
  void StopMove();

  // Ranged attacks. A try is false when the hero is out of range.
  void InitAtkPlayer(const PlanTable::Monster& monster, engine::Node& weaponRoot);
  void StopAtk() { _isAtk = false; }
  bool AtkPlayer();

  // A hit by an effect, which is named by the category of its weapon. With a hit animation, the weapon's status effect
  // may take hold and the hit points fall only when the animation ends.
  void Injured(engine::Node& skillTf);
  void PlayAnim(const PlanTable::SkillDetail& skillDetail, float weaponAtk);
  void ExecuteEffect(const PlanTable::SkillDetail& skillDetail, float weaponAtk);

  // The pool: of hit animations, and of the enemy itself, whose running animations go with it.
  engine::Node& GetInjuredTf() const;
  void PutInjuredTf(engine::Node& tf) const;
  void PutTf(std::string_view address) const;

  void OnTriggerBegin(engine::Collider& other) override;
  void OnCollisionBegin(const engine::Collision& collision) override;

 private:
  void OnCreate() override;
  void Update(float seconds) override;
  void Chase(float seconds) const;

  // What every frame touches comes first.
  bool _isMove = false;
  bool _isAtk = false;
  float _speed = 0;          // World units a second, before slows.
  float _skillCoolTime = 0;  // Seconds until the next try.
  float _skillCastTime = 0;  // Seconds that it still stands casting.
  StatusEffects _effects;
  engine::Ref<engine::Node> _playerTf;

  const PlanTable::Monster* _monster = nullptr;  // That of its attacks.
  engine::Ref<EnemyStatusInfo> _enemyStatusInfo;
  engine::Ref<PlayerInfo> _playerInfo;
  engine::Ref<engine::Node> _animRootTf;
  engine::Ref<engine::Node> _recycleTf;
  engine::Ref<engine::Node> _weaponRootTf;
  engine::Ref<engine::Tween> _jumpSequence;
  engine::Ref<engine::Tween> _punchTweener;  // Gone once it has played to its end.
};
