#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The common tweens. Each has its first argument as its target, and starts from the state in which it finds it.
namespace engine {

enum class Axis { X, Y, Z };

Tween& Move(Node& node, Vec3 position, float seconds);
Tween& MoveLocal(Node& node, Vec3 position, float seconds);
Tween& MoveLocal(Node& node, Axis axis, float coordinate, float seconds);
Tween& RotateLocal(Node& node, Quat rotation, float seconds);

// Goes to a local position in so many hops of that height.
Tween& JumpLocal(Node& node, Vec3 position, float height, int jumps, float seconds);

// How a punch or shake dies away: swings a second, and how far it swings back through its rest, from 0 to 1.
struct Spring {
  int vibrato = 10;
  float elasticity = 1;
};

// Swing by up to the given amount and come to rest where they began.
Tween& PunchScale(Node& node, Vec3 punch, float seconds, Spring spring = {});
Tween& PunchPosition(Node& node, Vec3 punch, float seconds, Spring spring = {});

// A punch about z whose direction is drawn at random, and whose strength falls short by up to half the randomness.
Tween& ShakeRotation(Node& node, float degrees, float randomnessDegrees, float seconds, Spring spring = {});

// For anything with a `color`: graphics and sprite renderers.
template <class Coloured>
Tween& Tint(Coloured& target, Color color, float seconds) {
  return AnimateTo(target, &Coloured::color, color, seconds);
}

template <class Coloured>
Tween& Fade(Coloured& target, float alpha, float seconds) {
  const auto field = [](Coloured& coloured) -> float& { return coloured.color.a; };
  return AnimateTo(target, field, alpha, seconds);
}

}  // namespace engine
