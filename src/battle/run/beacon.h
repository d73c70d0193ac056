#pragma once

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

// Draws the eye to its node by letting it swell and shrink. It is no tween, so a pause of the run does not stop it.
class Beacon final : public engine::Component {
 private:
  void Update(float) override {
    constexpr double kRadiansPerSecond = 6;
    constexpr float kSwell = 0.05f;
    const auto wave = static_cast<float>(std::sin(engine::Time().seconds * kRadiansPerSecond));
    GetNode().SetLocalScale(engine::Vec3(1 + kSwell * wave));
  }
};
