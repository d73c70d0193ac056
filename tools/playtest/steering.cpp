#include "playtest/steering.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kDirections = 24;
constexpr float kLookAheadSeconds = 1;
constexpr int kLookAheadSteps = 5;
constexpr float kStepSeconds = kLookAheadSeconds / kLookAheadSteps;

// A miss by less than this still worries it.
constexpr float kChaserMargin = 40;
constexpr float kShotMargin = 24;

// Nearly every weapon reaches this far, and the circling blade passes here.
constexpr float kFightingDistance = 170;

// What a way is worth, in shares of the hero's health.
constexpr float kWorthOfRange = 0.03f;
constexpr float kWorthOfAim = 0.01f;
constexpr float kWorthOfLoot = 0.008f;
constexpr float kWorthOfKeepingOn = 0.003f;

// 1 for a touch now, less for one that is later or only near.
float Worry(float gap, float margin, float seconds) {
  const float nearness = std::clamp(1 - gap / margin, 0.f, 1.f);
  return nearness * nearness * (1 - seconds / (2 * kLookAheadSeconds));
}

// A chaser is taken to cut the hero off. Deeper is worse, so that a hero in a crowd still finds the way out.
float Risk(const Surroundings::Chaser& chaser, Vec2 velocity) {
  float worry = 0;
  for (int step = 1; step <= kLookAheadSteps; ++step) {
    const float seconds = kStepSeconds * step;
    const float gap = glm::distance(velocity * seconds, chaser.place) - chaser.speed * seconds - chaser.reach;
    worry += Worry(gap, kChaserMargin, seconds) * (1 + std::max(-gap, 0.f) / chaser.reach);
  }
  return chaser.harm * worry / 2;
}

// A shot is taken to go on turning as it does, so its way is followed in short straight pieces.
float Risk(const Surroundings::Shot& shot, Vec2 velocity) {
  Vec2 place = shot.place;
  float worry = 0;
  for (int step = 0; step < kLookAheadSteps; ++step) {
    const Vec2 closing = engine::Turned(shot.velocity, shot.turn * kStepSeconds * (step + 0.5f)) - velocity;
    const float squaredSpeed = std::max(glm::dot(closing, closing), 1.f);
    const float nearestSeconds = std::clamp(-glm::dot(place, closing) / squaredSpeed, 0.f, kStepSeconds);
    const float gap = glm::length(place + closing * nearestSeconds) - shot.reach;
    worry = std::max(worry, Worry(gap, kShotMargin, kStepSeconds * step + nearestSeconds));
    place += closing * kStepSeconds;
  }
  return shot.harm * worry;
}

float Worth(const Surroundings& around, Vec2 direction, Vec2 heading) {
  const Vec2 velocity = direction * around.heroSpeed;
  float worth = kWorthOfKeepingOn * glm::dot(direction, heading);
  for (const auto& chaser : around.chasers) worth -= Risk(chaser, velocity);
  for (const auto& shot : around.shots) worth -= Risk(shot, velocity);
  if (around.loot) worth += kWorthOfLoot * glm::dot(direction, engine::Normalized(*around.loot));
  if (!around.prey) return worth;

  const float seconds = kLookAheadSeconds / 2;
  const float distance = glm::distance(velocity * seconds, around.prey->place) - around.prey->speed * seconds;
  worth -= kWorthOfRange * std::abs(distance - kFightingDistance) / kFightingDistance;
  if (around.shootsAlongItsWay) {
    // A hero that stands keeps its aim.
    const float along = glm::dot(direction == Vec2(0) ? heading : direction, engine::Normalized(around.prey->place));
    worth += kWorthOfAim * along * along;
  }
  return worth;
}

}  // namespace

Vec2 Steer(const Surroundings& around, Vec2 heading) {
  Vec2 best{0, 0};
  float bestWorth = Worth(around, best, heading);
  for (int index = 0; index < kDirections; ++index) {
    const Vec2 direction = engine::Turned({1, 0}, 360.f * index / kDirections);
    if (const float worth = Worth(around, direction, heading); worth > bestWorth) {
      best = direction;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace playtest
