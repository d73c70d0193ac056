/*
 * Flies a shot by one flight record, which a motion method fills and Update then uses up frame by
 * frame. Init has to come before each motion, because StartMove leaves old delays and circling
 * times as they are. The other motions build on StartMove and then change its speed, delay or kind
 * of motion.
 */
#include "battle/enemies/monster_weapon_motor.h"

#include <algorithm>
#include <cmath>

#include "battle/arena.h"
#include "engine/physics/collider.h"
#include "shell/resources/resource_manager.h"

using engine::Vec2;
using PlanTable::Monster;

namespace {

constexpr float kCirclingSeconds = 1.5f;
constexpr float kArcDegrees = -45;  // Off the straight line, with the whole way still ahead.
constexpr float kMostArcDegrees = 42;

}  // namespace

void MonsterWeaponMotor::Init(engine::Node& recycleTf, std::string_view tfAddress) {
  _recycleTf = recycleTf;
  _tfAddress = tfAddress;
  _flight = {};
}

void MonsterWeaponMotor::StartMove(const Monster& monster, Vec2 direction) {
  _flight.motion = Motion::Straight;
  _flight.direction = engine::Normalized(direction);
  _flight.aliveTime = Arena::Seconds(monster.Duration);
  _flight.moveSpeed = Arena::WorldUnits(monster.CastRange) / _flight.aliveTime;
}

void MonsterWeaponMotor::MoFaDanMove(const Monster& monster, Vec2 direction, int delayTime) {
  StartMove(monster, direction);
  _flight.delayTime = Arena::Seconds(delayTime);
}

void MonsterWeaponMotor::LongJuanFengMove(const Monster& monster, Vec2 direction, float angle) {
  StartMove(monster, direction);
  _flight.endPos = GetNode().Position();
  _flight.rotateTime = kCirclingSeconds;
  _flight.rotateSpeed = angle / kCirclingSeconds;
  // What the circling leaves of the life is split between the way out and the way back: 5.5
  // seconds give 2 out, 1.5 round and 2 back. The life has to be longer than the circling.
  _flight.moveTime = (_flight.aliveTime - kCirclingSeconds) / 2;
  _flight.moveSpeed = Arena::WorldUnits(monster.CastRange) / _flight.moveTime;
}

void MonsterWeaponMotor::HanBingDanMove(const Monster& monster, Vec2 direction, int delayTime, int circle) {
  MoFaDanMove(monster, direction, delayTime);
  const float range = Arena::WorldUnits(monster.CastRange);
  _flight.motion = Motion::Arc;
  _flight.arcDir = circle % 2 ? -1 : 1;
  _flight.endPos = Vec2(GetNode().Position()) + _flight.direction * range;
  _flight.distanceToEnd = std::trunc(range);
}

void MonsterWeaponMotor::OnTriggerBegin(engine::Collider& other) {
  if (other.GetNode().tag == Arena::kHeroTag) ReturnToPool();
}

void MonsterWeaponMotor::Update(float seconds) {
  if (GlobalConfig::IsPause || _flight.motion == Motion::None) return;
  // The delay does not use up the life, and the shot first moves in the frame after the delay has
  // run out.
  if (_flight.delayTime > 0) {
    _flight.delayTime -= seconds;
    return;
  }
  _flight.aliveTime -= seconds;
  if (_flight.aliveTime <= 0) return ReturnToPool();

  if (_flight.moveTime > 0) {
    _flight.moveTime -= seconds;
    if (_flight.moveTime <= 0) _flight.motion = Motion::Circling;
  }

  const engine::Vec3 start = GetNode().Position();
  Vec2 position = start;
  if (_flight.motion == Motion::Circling) position = Circle(position, seconds);
  if (_flight.motion == Motion::Arc) Bend(position);
  // Circle may just have switched to Straight, in which case the way back starts in this same
  // frame.
  if (_flight.motion != Motion::Circling) position += _flight.direction * _flight.moveSpeed * seconds;
  GetNode().SetPosition({position, start.z});
}

Vec2 MonsterWeaponMotor::Circle(Vec2 position, float seconds) {
  const Vec2 spoke = engine::Turned(position - _flight.endPos, -_flight.rotateSpeed * seconds);
  if (_flight.rotateTime > 0) {
    _flight.rotateTime -= seconds;
  } else {
    _flight.motion = Motion::Straight;
    // The spoke points from the centre to the shot, so its reverse leads back to where the shot
    // began.
    _flight.direction = engine::Normalized(-spoke);
  }
  return _flight.endPos + spoke;
}

// The shot straightens in steps, one for each whole unit that it closes in.
void MonsterWeaponMotor::Bend(Vec2 position) {
  const Vec2 toEnd = _flight.endPos - position;
  const float wholeUnits = std::trunc(glm::length(toEnd));
  // With a range of 8, the shot starts at ratio 1, where 45 degrees are cut to 42. At 4 units the
  // bend is 22.5, and within the last unit it is 0. A range under 1 also takes the ratio 1, which
  // avoids a division by 0.
  const float ratio = wholeUnits < _flight.distanceToEnd ? wholeUnits / _flight.distanceToEnd : 1;
  const float bend = std::clamp(ratio * kArcDegrees * _flight.arcDir, -kMostArcDegrees, kMostArcDegrees);
  const float degrees = engine::AngleOf(toEnd) + bend;
  _flight.direction = engine::Turned({1, 0}, degrees);
  GetNode().SetRotation(engine::RotationZ(degrees));
}

void MonsterWeaponMotor::ReturnToPool() {
  // Makes Update pass over the shot until a new motion starts.
  _flight.motion = Motion::None;
  ResourceManager::PutTransform(_tfAddress, GetNode(), _recycleTf.get());
}
