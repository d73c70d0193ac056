/*
 * Builds the common tweens. Those that go straight to an end value use AnimateTo, while jumps,
 * punches and shakes use AnimateFromRest and work out each pose from the value at rest, so errors
 * do not add up from frame to frame.
 */
#include "engine/tween/motions.h"

#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

// A linear tween that hands `pose` the property's value from when it first showed, and the share of the time.
template <class Value, class Pose>
Tween& AnimateFromRest(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), float seconds, Pose pose) {
  // `rest` is filled at the first call, not here, so a tween that is delayed or appended starts
  // from the state it then finds.
  const auto apply = [&node, get, set, pose, rest = std::optional<Value>()](float time) mutable {
    if (!rest) rest = (node.*get)();
    (node.*set)(pose(*rest, time));
  };
  // The default ease, OutQuad, would distort the curve that `pose` draws.
  return Animate(node, seconds, apply).SetEase(Ease::Linear);
}

// The spring's deflection, from -1 to 1, and 0 at both ends.
float Swing(Spring spring, float seconds, float time) {
  // Counts half waves: a vibrato of 10 over 1 second gives 9, and a very short time still gives 1.
  const float swings = std::max(1.f, std::floor(static_cast<float>(spring.vibrato) * seconds) - 1);
  // Each half wave is weaker than the last, here by 1/9. The strength steps down where the sine is
  // 0, so nothing jumps.
  const float wave = std::sin(time * swings * kPi) * (1 - std::floor(time * swings) / swings);
  // An elasticity of 0 keeps it from crossing its rest.
  return wave < 0 ? wave * spring.elasticity : wave;
}

}  // namespace

Tween& Move(Node& node, Vec3 position, float seconds) {
  return AnimateTo(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween& MoveLocal(Node& node, Vec3 position, float seconds) {
  return AnimateTo(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween& MoveLocal(Node& node, Axis axis, float coordinate, float seconds) {
  const int index = static_cast<int>(axis);
  const auto get = [index](const Node& moved) { return moved.LocalPosition()[index]; };
  const auto set = [index](Node& moved, float value) {
    // The other axes are read afresh each time, so separate tweens can move them meanwhile.
    Vec3 position = moved.LocalPosition();
    position[index] = value;
    moved.SetLocalPosition(position);
  };
  return AnimateTo(node, get, set, coordinate, seconds);
}

Tween& RotateLocal(Node& node, Quat rotation, float seconds) {
  return AnimateTo(node, &Node::LocalRotation, &Node::SetLocalRotation, rotation, seconds);
}

Tween& JumpLocal(Node& node, Vec3 position, float height, int jumps, float seconds) {
  return AnimateFromRest(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, [=](Vec3 start, float time) {
    const float hops = time * static_cast<float>(jumps);
    // The part of the current hop that is done. With 2 jumps, a time of .25 gives .5, where the
    // parabola below reaches the full height.
    const float hop = hops - static_cast<float>(static_cast<int>(hops));
    return Mix(start, position, time) + Vec3(0, 4 * height * hop * (1 - hop), 0);
  });
}

Tween& PunchScale(Node& node, Vec3 punch, float seconds, Spring spring) {
  return AnimateFromRest(node, &Node::LocalScale, &Node::SetLocalScale, seconds,
                         [=](Vec3 rest, float time) { return rest + punch * Swing(spring, seconds, time); });
}

Tween& PunchPosition(Node& node, Vec3 punch, float seconds, Spring spring) {
  return AnimateFromRest(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds,
                         [=](Vec3 rest, float time) { return rest + punch * Swing(spring, seconds, time); });
}

Tween& ShakeRotation(Node& node, float degrees, float randomnessDegrees, float seconds, Spring spring) {
  // Side and strength are drawn once per call, so they hold for the whole shake.
  const float side = Random::Range(0, 2) == 0 ? -1 : 1;
  const float strength = side * (degrees - Random::Range(0.f, randomnessDegrees / 2));
  return AnimateFromRest(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, [=](Quat rest, float time) {
    return rest * RotationZ(strength * Swing(spring, seconds, time));
  });
}

}  // namespace engine
