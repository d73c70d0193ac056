#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// Drifts back and forth along the chosen axes. Each one adds up to 9 units and 2 seconds of its own, so that neighbours
// do not move in step. It rests while it is disabled.
class Floating final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  bool x = false, y = false, z = false;
  int gap = 10;    // The least distance.
  float time = 1;  // The least seconds one way.

 private:
  void OnStart() override;
  void OnEnable() override { ForEachTween(&engine::Tween::Play); }
  void OnDisable() override { ForEachTween(&engine::Tween::Pause); }
  void OnDestroy() override { ForEachTween(&engine::Tween::Kill); }

  void ForEachTween(auto operation) const {
    for (const auto& tween : _tweens) {
      if (tween) std::invoke(operation, *tween);
    }
  }

  std::vector<engine::Ref<engine::Tween>> _tweens;
};

// Pulses its node's scale without end.
class PunchScale final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override { fields("speed", speed); }

  float speed = 1;  // Seconds a pulse.

 private:
  void OnCreate() override;
};

// Turns about the chosen axes of its own.
class Rolling final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  float perAngle = 0;  // Hundreds of degrees a second.
  bool x = false, y = false, z = false;

 private:
  void LateUpdate(float seconds) override;
};

// Fades its node's image out and in, again and again.
class Shrink final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  float perUpdateAlpha = 0.01f;  // In each fiftieth of a second.
  bool revert = false;           // It is fading out.

 private:
  void OnCreate() override { _img = GetNode().Find<engine::Image>(); }
  void Update(float seconds) override;

  engine::Ref<engine::Image> _img;
};
