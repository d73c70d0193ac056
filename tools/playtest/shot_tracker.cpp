#include "playtest/shot_tracker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace playtest {
namespace {

using engine::Vec2;

// Screen units a second. What seems faster has been through the pool since the last look.
constexpr float kFastestShot = 600;

// Degrees a second. A sharper turn is a kink in the shot's way, and does not go on.
constexpr float kSharpestTurn = 70;

}  // namespace

void ShotTracker::BeginLook(double nowSeconds) {
  _secondsBetween = static_cast<float>(nowSeconds - std::exchange(_lookSeconds, nowSeconds));
  _lastLook = std::exchange(_thisLook, {});
}

Surroundings::Flight ShotTracker::Follow(const engine::Node& shot, Vec2 place) {
  Sighting& now = _thisLook[&shot] = {place, {0, 0}};
  const auto seen = _lastLook.find(&shot);
  if (seen == _lastLook.end()) return {};

  const Sighting& before = seen->second;
  if (glm::distance(place, before.place) > kFastestShot * _secondsBetween) return {};
  now.velocity = (place - before.place) / _secondsBetween;
  if (before.velocity == Vec2(0)) return {now.velocity};

  const float degrees = std::remainder(engine::AngleOf(now.velocity) - engine::AngleOf(before.velocity), 360.f);
  return {now.velocity, std::clamp(degrees / _secondsBetween, -kSharpestTurn, kSharpestTurn)};
}

}  // namespace playtest
