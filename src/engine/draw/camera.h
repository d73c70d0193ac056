#pragma once

#include "engine/draw/placement.h"
#include "engine/scene/component.h"

namespace engine {

// An orthographic camera that looks along z from its node's position. The one that was enabled last is the main camera,
// through which everything is drawn.
class Camera final : public Component {
 public:
  static constexpr float kDefaultHalfHeight = 5;

  // The main camera. FindMain gives null when there is none, Main throws MissingObject.
  static Camera* FindMain();
  static Camera& Main();

  // The main camera's view; without one, that of a default camera at the origin.
  static View MainView();

  // Screen points are in screen units and viewport points in fractions of the screen, both from its lower left corner.
  // Their z is the depth in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewportPoint) const;

  void Expose(Fields& fields) override;

  // In world units, from the middle to the top of a screen 720 units high. A taller screen shows more of the world
  // above and below, so that a screen unit stays the same share of a world unit.
  float halfHeight = kDefaultHalfHeight;
  Color background = kBlack;

 private:
  void OnEnable() override;
  void OnDisable() override;

  View GetView() const;
};

}  // namespace engine
