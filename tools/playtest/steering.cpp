#include "playtest/steering.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace playtest {
namespace {

using engine::Vec2;
float T(const char* n, float d) {
  const char* v = std::getenv(n);
  return v ? std::atof(v) : d;
}

constexpr int kDirections = 24;
constexpr float kLookAheadSeconds = 1;
constexpr int kLookAheadSteps = 5;

// A miss by less than this still worries it.
const float kChaserMargin = T("CM", 40);
const float kShotMargin = T("SM", 16);

// Nearly every weapon reaches this far, and the circling blade passes here.
const float kFightingDistance = T("FD", 170);

// What a way is worth, in shares of the hero's health.
const float kWorthOfRange = T("WR", 0.03f);
const float kWorthOfAim = T("WA", 0.01f);
const float kWorthOfLoot = T("WL", 0.008f);
const float kWorthOfKeepingOn = T("WK", 0.003f);

// 1 for a touch now, less for one that is later or only near.
float Worry(float gap, float margin, float seconds) {
  const float nearness = std::clamp(1 - gap / margin, 0.f, 1.f);
  return nearness * nearness * (1 - seconds / (2 * kLookAheadSeconds));
}

// A chaser is taken to cut the hero off. Deeper is worse, so that a hero in a crowd still finds the way out.
float Risk(const Surroundings::Chaser& chaser, Vec2 velocity) {
  float worry = 0;
  for (int step = 1; step <= kLookAheadSteps; ++step) {
    const float seconds = kLookAheadSeconds * step / kLookAheadSteps;
    const float gap = glm::distance(velocity * seconds, chaser.place) - chaser.speed * seconds - chaser.reach;
    worry += Worry(gap, kChaserMargin, seconds) * (1 + std::max(-gap, 0.f) / chaser.reach);
  }
  return chaser.harm * worry / 2;
}

float Risk(const Surroundings::Shot& shot, Vec2 velocity) {
  const Vec2 closing = shot.velocity - velocity;
  const float squaredSpeed = std::max(glm::dot(closing, closing), 1.f);
  const float seconds = std::clamp(-glm::dot(shot.place, closing) / squaredSpeed, 0.f, kLookAheadSeconds);
  return shot.harm * Worry(glm::length(shot.place + closing * seconds) - shot.reach, kShotMargin, seconds);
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
