/*
 * Moves one pooled weapon from launch to its return to the pool. Init clears what the last use
 * left behind, and one of the Start methods then chooses a flight to a point, a lob, a trip out
 * and back, a chase or an orbit. Apart from the lob, which is a tween, they set fields that Update
 * reads each frame. A flight ends by a timer on _arming, by the tween, or by touching the node
 * that it follows.
 */
#include "battle/weapons/skill_motor.h"

#include "battle/arena.h"
#include "battle/hero/player_info.h"
#include "battle/weapons/weapon_art.h"
#include "battle/weapons/weapon_rules.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/motions.h"
#include "foundation/extend.h"
#include "foundation/utils/geometry.h"
#include "shell/ui/ui_manager.h"

using engine::FramePass;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using PlanTable::SkillDetail;

namespace {

constexpr float kLobSeconds = 1;
constexpr float kFlightDepth = 0.1f;
constexpr int kLeastRicochetDegrees = 45;
constexpr int kRicochetDegreesBound = 150;

bool PointsAhead(int category) {
  using namespace WeaponRules;
  return category == kSoulThorn || category == kFireball || category == kThunderArrow;
}

}  // namespace

void SkillMotor::Init(PlayerInfo& playerInfo, std::string_view tfAddress) {
  _playerInfo = playerInfo;
  _tfAddress = tfAddress;
  // The timers of a flight are registered on this object, so each use of the weapon starts with a
  // fresh one of its own.
  _arming.emplace();
  _targetName.reset();
  _target = nullptr;
  _isRotation = _isMoveToTarget = _isMoveRotation = _ricochets = false;
  // A lob left over from the last use would go on dragging the node, and return it to the pool in
  // the middle of the new flight.
  if (_tweener) _tweener->Kill();
}

// Common start of the timed flights. False means that the weapon has gone back to the pool
// already, so the caller must leave it alone. Flights without a target pass their own node, which
// is never null.
bool SkillMotor::Ready(const SkillDetail& skillDetail, const Node* target, float durationCoefficient, bool isDestroy) {
  if (!target) {
    ReturnToPool();
    return false;
  }
  const TaskHelper::Mills lasts(skillDetail.Duration * durationCoefficient);
  if (isDestroy) UIManager::NewTask(*_arming, lasts, [this] { ReturnToPool(); });
  UIManager::PlayAudioClip(WeaponArt::Of(skillDetail).sound);
  return true;
}

void SkillMotor::StartMoveToNorm(Vec2 direction, const SkillDetail& skillDetail, const PlayerAttribute& attribute) {
  const float durationCoefficient = Extend::Coefficient(attribute.DurationCoefficient);
  if (!Ready(skillDetail, &GetNode(), durationCoefficient, true)) return;

  // The flight takes as long as the timer set in Ready, so the two end together. 6 units in 2
  // seconds make a speed of 3, and a longer duration slows the weapon instead of carrying it
  // further.
  FlyOut(direction, Arena::WorldUnits(skillDetail.CastRange1) * Extend::Coefficient(attribute.CastRangeCoefficient),
         Arena::Seconds(durationCoefficient * skillDetail.Duration));
  _ricochets = skillDetail.CategoryId == WeaponRules::kThunderArrow;
  _isMoveRotation = PointsAhead(skillDetail.CategoryId);
  // Update turns it too, but not before its next pass, and until then the weapon would show the
  // direction of its last use.
  if (_isMoveRotation) Face(_targetPosition);
}

// Kept oddity: a weapon that lasts less than the lob is parked on the way, and bursts all the same. The burst waits on
// a tween of its own, since a quick hero throws the parked ball again before it would have landed.
void SkillMotor::StartMove2(Vec3 targetPos, const SkillDetail& skillDetail, float durationCoefficient) {
  if (!Ready(skillDetail, &GetNode(), durationCoefficient, true)) return;
  Face(targetPos);
  _tweener = engine::Move(GetNode(), targetPos, kLobSeconds).OnComplete(this, [this] { ReturnToPool(); });
  // The position is copied, but the row is held by reference until the burst, so it has to stay
  // alive for that long.
  const auto burst = [=, this, &skillDetail] { Burst(targetPos, skillDetail, durationCoefficient); };
  engine::Animate(this, kLobSeconds, [](float) {}).OnComplete(this, burst);
}

void SkillMotor::StartMove(engine::Ref<Node> endTf, const SkillDetail& skillDetail, Vec3 directionPos,
                           float durationCoefficient, float castRangeCoefficient) {
  if (!Ready(skillDetail, &GetNode(), durationCoefficient, true)) return;
  // Half the time goes into the way out: of 2000 milliseconds, the weapon turns back after 1000,
  // while the timer in Ready covers both ways.
  const float outwardMills = skillDetail.Duration * durationCoefficient / 2;
  FlyOut(directionPos - GetNode().Position(), Arena::WorldUnits(skillDetail.CastRange1 * castRangeCoefficient),
         Arena::Seconds(outwardMills));
  UIManager::NewTask(*_arming, TaskHelper::Mills(outwardMills),
                     [this, endTf] { endTf ? Follow(*endTf) : GetNode().Destroy(); });
}

void SkillMotor::StartMoveToTarget(Node* target, const SkillDetail& skillDetail, float durationCoefficient) {
  // The one start that can get a null target, so this check must come before the target is
  // dereferenced below.
  if (!Ready(skillDetail, target, durationCoefficient, true)) return;
  _moveSpeed = Arena::WorldUnits(skillDetail.CastRange1) / Arena::Seconds(skillDetail.Duration * durationCoefficient);
  Follow(*target);
  _isMoveToTarget = _isMoveRotation = true;
  SetRunning(FramePass::Update, true);
}

// Reads the row's Duration as degrees a second and not as a time. It skips Ready, so no timer is
// set here and the orbit lasts until something else ends it.
void SkillMotor::StartRotation(const SkillDetail& skillDetail) {
  _isRotation = true;
  _rotationSpeed = skillDetail.Duration;
  SetRunning(FramePass::Update, true);
}

void SkillMotor::ReturnToPool() {
  // Lets Update switch itself off on its next pass. The pool address comes from Init, which must
  // have run before.
  _isMoveToTarget = false;
  _playerInfo->PutSkillTf(_tfAddress, GetNode());
}

void SkillMotor::OnTriggerBegin(engine::Collider& other) {
  const Node& touched = other.GetNode();
  // Follow is what sets the name and Init clears it, so a weapon flying to a mere point is not
  // ended by this test.
  if (_targetName == touched.name) ReturnToPool();

  // Kept oddities: the arrow's end point turns about the world's origin, and enemy shots deflect it too.
  if (_ricochets && touched.tag.starts_with(Arena::kEnemyTag)) {
    const int degrees = engine::Random::Range(kLeastRicochetDegrees, kRicochetDegreesBound);
    _targetPosition = engine::Turned(_targetPosition, degrees);
  }
}

void SkillMotor::Update(float seconds) {
  // Switches itself off here, so whoever ends a movement needs to do no more than clear its flag.
  if (!_isMoveToTarget && !_isRotation) return SetRunning(FramePass::Update, false);
  if (GlobalConfig::IsPause) return;

  Node& node = GetNode();
  if (_isMoveToTarget) {
    const Vec2 position = node.Position();
    // A followed node is looked up again each frame because it moves; a flight without one heads
    // for the fixed point.
    const Vec2 end = _target ? Vec2(_target->Position()) : _targetPosition;
    if (_isMoveRotation) Face(end);
    node.SetPosition({position + engine::Normalized(end - position) * _moveSpeed * seconds, kFlightDepth});
  }
  // Turning the local position makes the weapon circle its parent at a constant distance and
  // travel along with it.
  if (_isRotation) node.SetLocalPosition({engine::Turned(node.LocalPosition(), -_rotationSpeed * seconds), 0});
}

// Only the direction's angle counts, as its length is normalized away. The seconds must be above
// zero, since the speed is divided by them. Clearing _target matters because Update prefers it to
// the point.
void SkillMotor::FlyOut(Vec2 direction, float distance, float seconds) {
  _targetPosition = Vec2(GetNode().Position()) + engine::Normalized(direction) * distance;
  _target = nullptr;
  _moveSpeed = distance / seconds;
  _isMoveToTarget = true;
  SetRunning(FramePass::Update, true);
}

void SkillMotor::Follow(Node& target) {
  _target = target;
  _targetName = target.name;
}

void SkillMotor::Face(Vec2 point) const {
  GetNode().SetRotation(UtilsExtend::AngleByVector(Vec2(GetNode().Position()), point));
}

void SkillMotor::Burst(Vec3 position, const SkillDetail& skillDetail, float durationCoefficient) {
  // The impact is a second motor with a life of its own, so the ball can be thrown again
  // meanwhile. TakeArea must hand it over with _arming filled, as its timer is registered there
  // below.
  SkillMotor& impact = _playerInfo->GetLauncher().TakeArea(skillDetail, WeaponArt::Of(skillDetail).impact);
  impact.GetNode().SetPosition(position);
  const TaskHelper::Mills lasts(durationCoefficient * skillDetail.Duration);
  UIManager::NewTask(*impact._arming, lasts, [&impact] { impact.ReturnToPool(); });
}
