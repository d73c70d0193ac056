#pragma once

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

// Turns its node clockwise for as long as it is shown, whatever else is paused.
class Spinner final : public engine::Component {
 private:
  static constexpr double kDegreesPerSecond = 300;

  void Update(float) override {
    const double degrees = std::fmod(engine::RealSeconds() * kDegreesPerSecond, 360);
    GetNode().SetLocalRotation(engine::RotationZ(static_cast<float>(-degrees)));
  }
};
