/*
 * Tracks the enabled cameras and converts points between world, screen and viewport. Enabling
 * appends a camera to a shared list and disabling erases it, so the main camera is the last entry,
 * and the one enabled before it takes over when it goes. Conversions build their view afresh from
 * the node's position and halfHeight, so changes to either show at once.
 */
#include "engine/draw/camera.h"

#include <vector>

#include "engine/core/service.h"
#include "engine/draw/screen.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

struct LiveCameras {
  std::vector<Camera*> list;
};

View ViewFrom(Vec2 center, float halfHeight) {
  // With a design height of 720 and a halfHeight of 5, the scale is 360 / 5 = 72 screen units per
  // world unit.
  return {center, Screen::Size() * 0.5f, Screen::kDesignHeight * 0.5f / halfHeight};
}

}  // namespace

Camera* Camera::FindMain() {
  const auto& cameras = Service<LiveCameras>().list;
  return cameras.empty() ? nullptr : cameras.back();
}

Camera& Camera::Main() {
  Camera* camera = FindMain();
  if (!camera) throw MissingObject("the scene has no camera");
  return *camera;
}

View Camera::MainView() {
  const Camera* camera = FindMain();
  return camera ? camera->GetView() : ViewFrom({0, 0}, kDefaultHalfHeight);
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return {GetView().ToScreen(world), world.z - GetNode().Position().z}; }

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  return {GetView().ToWorld(screenPoint), screenPoint.z + GetNode().Position().z};
}

// Dividing z by 1 leaves the depth unscaled.
Vec3 Camera::WorldToViewport(Vec3 world) const { return WorldToScreen(world) / Vec3(Screen::Size(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const {
  return ScreenToWorld(viewportPoint * Vec3(Screen::Size(), 1));
}

void Camera::Expose(Fields& fields) {
  fields("halfHeight", halfHeight);
  fields("background", background);
}

void Camera::OnEnable() { Service<LiveCameras>().list.push_back(this); }

void Camera::OnDisable() { std::erase(Service<LiveCameras>().list, this); }

View Camera::GetView() const { return ViewFrom(GetNode().Position(), halfHeight); }

}  // namespace engine
