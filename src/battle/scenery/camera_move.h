#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Makes the main camera trail the hero while the run is live. Template fields: "smooth".
class CameraMove final : public engine::Component {
 public:
  void OnMove(engine::Vec3 pos) { target = {pos.x, pos.y, 0}; }

  // Forgets the target and returns to the origin, where the next hero starts.
  void RestartPos();

  void Expose(engine::Fields& fields) override;

  float smooth = 2;              // The share of the way that it would cover in a second.
  engine::Vec3 target{0, 0, 0};  // The origin stands for none.

 private:
  void Update(float seconds) override;
};
