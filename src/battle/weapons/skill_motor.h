#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gamedata/player_attribute.h"
#include "gamedata/tables/skill_rows.h"

class PlayerInfo;

// Moves one effect of a hero's weapon and returns it to the pool when its time is up. It deals no damage: an enemy
// reads the effect's name when they touch. A pause stops the motion but not the time.
class SkillMotor final : public engine::Component {
 public:
  // Arms it for a new use; nothing of the last one goes on.
  void Init(PlayerInfo& playerInfo, std::string_view tfAddress);

  // The start of every flight: the weapon's sound and, with `isDestroy`, the timer that ends it. Without a target the
  // effect goes back to the pool at once and the answer is false.
  bool Ready(const PlanTable::SkillDetail& skillDetail, const engine::Node* target, float durationCoefficient,
             bool isDestroy);

  // Flies straight over the weapon's range.
  void StartMoveToNorm(engine::Vec2 direction, const PlanTable::SkillDetail& skillDetail,
                       const PlayerAttribute& attribute);

  // Is lobbed to a point, where the weapon's second stage plays.
  void StartMove2(engine::Vec3 targetPos, const PlanTable::SkillDetail& skillDetail, float durationCoefficient);

  // Flies out towards a point for half its time, then back to `endTf`.
  void StartMove(engine::Ref<engine::Node> endTf, const PlanTable::SkillDetail& skillDetail, engine::Vec3 directionPos,
                 float durationCoefficient, float castRangeCoefficient);

  // Homes in on a node.
  void StartMoveToTarget(engine::Node* target, const PlanTable::SkillDetail& skillDetail, float durationCoefficient);

  // Circles its parent clockwise.
  void StartRotation(const PlanTable::SkillDetail& skillDetail);

  void ReturnToPool();

  void OnTriggerBegin(engine::Collider& other) override;

 private:
  void Update(float seconds) override;
  void FlyOut(engine::Vec2 direction, float distance, float seconds);
  void Follow(engine::Node& target);
  void Face(engine::Vec2 point) const;
  void Burst(engine::Vec3 position, const PlanTable::SkillDetail& skillDetail, float durationCoefficient);

  engine::Ref<PlayerInfo> _playerInfo;
  std::string _tfAddress;
  std::optional<engine::Object> _arming{std::in_place};  // Owns the timers of this use.
  engine::Ref<engine::Tween> _tweener;

  // The flight leads to the followed node or, without one, to the point.
  bool _isMoveToTarget = false;
  bool _isMoveRotation = false;  // It points where it goes.
  bool _ricochets = false;
  float _moveSpeed = 0;  // World units a second.
  engine::Ref<engine::Node> _target;
  engine::Vec2 _targetPosition{0, 0};
  std::optional<std::string> _targetName;  // Touching a node of this name ends the flight.

  bool _isRotation = false;
  float _rotationSpeed = 0;  // Degrees a second.
};
