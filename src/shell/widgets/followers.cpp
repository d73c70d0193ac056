/*
 * Places nodes by other things: a camera by its target and the map's edges, a node by another
 * node, a bar by two points. All LookAt components share one set of bounds, kept in a service.
 * Half the view goes into a bound at the moment it is set, so a later Flash leaves the stored
 * bounds as they were until the corners are set again.
 */
#include "shell/widgets/followers.h"

#include "engine/core/service.h"
#include "engine/draw/camera.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kCameraDrop = 1;
constexpr float kCameraDepth = -1;

constexpr float kBarUnitsPerUnit = 100;
constexpr float kBarThickness = 12;

struct CameraBox {
  Vec3 cameraSize{0, 0, 0};
  Vec3 minSize{0, 0, 0};
  Vec3 maxSize{0, 0, 0};
};

CameraBox& Box() { return engine::Service<CameraBox>(); }

}  // namespace

void LookAt::Flash() {
  const engine::View view = engine::Camera::MainView();
  Box().cameraSize = Vec3(view.screenCenter / view.scale, 0);
}

Vec3 LookAt::CameraSize() { return Box().cameraSize; }
// With half a view of 5, map edges at -20 and 20 let the camera stand from -15 to 15.
void LookAt::SetMinSize(Vec3 corner) { Box().minSize = corner + CameraSize(); }
void LookAt::SetMaxSize(Vec3 corner) { Box().maxSize = corner - CameraSize(); }
Vec3 LookAt::MinSize() { return Box().minSize; }
Vec3 LookAt::MaxSize() { return Box().maxSize; }

Vec3 LookAt::CameraPositionFix(Vec3 position) {
  // On a map smaller than the view the bounds cross, and the upper one wins.
  return {Vec2(glm::min(glm::max(position, MinSize()), MaxSize())), position.z};
}

void LookAt::LateUpdate(float) {
  if (!target) return;
  const Vec3 place = target->Position();
  GetNode().SetPosition(CameraPositionFix({place.x, place.y - kCameraDrop, kCameraDepth}));
}

void AlwaySamePosition::Expose(engine::Fields& fields) {
  fields("target", target);
  fields("NoTargetWithCamera", NoTargetWithCamera);
}

void AlwaySamePosition::TakeCamera() {
  const engine::Camera* camera = engine::Camera::FindMain();
  // A target once found or given stays, so the second call matters just when the first found no
  // camera.
  if (!target && NoTargetWithCamera && camera) target = camera->GetNode();
}

void AlwaySamePosition::Update(float) {
  if (target) GetNode().SetPosition(target->Position());
}

void RootMark::FlashPosition() {
  engine::Node& node = GetNode();
  const Vec2 way = endPoint - startPoint;
  const float degrees = engine::AngleOf(way);
  // From (0, 0) to (3, 4) the way is 5 long: the bar gets a length of 500 and stands at (1.5, 2).
  node.GetRect().SetSizeDelta({glm::length(way) * kBarUnitsPerUnit, kBarThickness});
  node.SetLocalPosition({startPoint + way / 2.f, 0});
  node.SetLocalRotation(engine::RotationZ(degrees));
  if (node.ChildCount() > 0) node.Child(0).SetLocalRotation(engine::RotationZ(-degrees));
}

void RootMark::Expose(engine::Fields& fields) {
  fields("startPoint", startPoint);
  fields("endPoint", endPoint);
}
