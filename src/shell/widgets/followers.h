#pragma once

#include "engine/scene/fields.h"

// Keeps a camera on its target, one unit below it, without letting the view leave the map. Template field: "target".
class LookAt final : public engine::Component {
 public:
  // Measures half the main camera's view. It must run before the map's edges are set.
  static void Flash();
  static engine::Vec3 CameraSize();

  // The setters take the map's lower left and upper right corners; what is read back is where the camera may stand.
  static void SetMinSize(engine::Vec3 corner);
  static void SetMaxSize(engine::Vec3 corner);
  static engine::Vec3 MinSize();
  static engine::Vec3 MaxSize();

  // The nearest place at which the camera may stand.
  static engine::Vec3 CameraPositionFix(engine::Vec3 position);

  void Expose(engine::Fields& fields) override { fields("target", target); }

  engine::Ref<engine::Node> target;

 private:
  void LateUpdate(float seconds) override;
};

// Stands wherever its target does.
class AlwaySamePosition final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

  engine::Ref<engine::Node> target;
  bool NoTargetWithCamera = false;  // Created without a target, it takes the main camera.

 private:
  void OnCreate() override { TakeCamera(); }
  void OnStart() override { TakeCamera(); }  // A camera that is loaded with it is not enabled yet at its creation.
  void Update(float seconds) override;

  void TakeCamera();
};

// A bar between two points of its parent's space, a hundred units long for each of theirs. Its first child stays
// upright.
class RootMark final : public engine::Component {
 public:
  // The bar follows the points at the next FlashPosition.
  void SetStartPoint(engine::Vec2 point) { startPoint = point; }
  void SetEndPoint(engine::Vec2 point) { endPoint = point; }
  void FlashPosition();

  void Expose(engine::Fields& fields) override;

  engine::Vec2 startPoint{0, 0};
  engine::Vec2 endPoint{0, 0};
};
