/*
 * Converts between pointer, screen, world and parent space, and builds placement and range tests
 * on those conversions. The tests and the object conversions start from a node's world position
 * and project it with the main camera. The ray cast goes the other way, from the pointer into the
 * world.
 */
#include "foundation/utils/positions.h"

#include "engine/draw/camera.h"
#include "engine/extras/solid_box.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "foundation/utils/phone.h"

namespace UtilsExtend {
namespace {

using engine::Camera;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

Vec3 OnScreen(const Node& node) { return Camera::Main().WorldToScreen(node.Position()); }

std::optional<Vec2> PointedAt() {
  const engine::Input& input = engine::TheInput();
  // Off Android there is a mouse position to return, so the result is empty only on Android while
  // nothing touches the screen.
  if (platForm() != engine::Platform::Android) return input.MousePosition();
  if (input.Touches().empty()) return std::nullopt;
  return input.Touches().front().position;
}

}  // namespace

Vec2 ScreenPointIn(const Node& parent, Vec2 screenPoint, bool worldCamera) {
  return worldCamera ? engine::ScreenToLocal(parent, screenPoint) : Vec2(parent.WorldToLocal({screenPoint, 0}));
}

Vec2 CurClickPosition(const Node& parent, bool worldCamera) {
  return ScreenPointIn(parent, engine::TheInput().PointerPosition(), worldCamera);
}

void ObjCastRayPosition(Node& node, std::string_view tag) {
  constexpr Vec3 kForward{0, 0, 1};
  constexpr Vec3 kLift{0, 0.1f, 0};
  const std::optional<Vec2> pointed = PointedAt();
  if (!pointed) return;
  // The ray's direction is fixed at +z and does not follow the way the camera faces.
  const auto hit = engine::CastRay(Camera::Main().ScreenToWorld({*pointed, 0}), kForward);
  if (hit && hit->box->GetNode().tag == tag) node.SetPosition(hit->point + kLift);
}

bool CheckInRange(const engine::RectTransform& self, const engine::RectTransform& other) {
  // Sizes of 40 x 50 and 20 x 30 sum to 60 x 80; half of that is 30 x 40, so the reach is 50. This
  // is a circle around the centre, not an overlap of rectangles.
  const float reach = glm::length((self.SizeDelta() + other.SizeDelta()) / 2.f);
  return glm::distance(OnScreen(self.GetNode()), OnScreen(other.GetNode())) <= reach;
}

bool CheckIsInCarmera(const Node& node) {
  const Vec3 point = Camera::Main().WorldToViewport(node.Position());
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

Vec3 ObjPositonToUILocalPosition(const Node& obj, const Node& parentOfChild) {
  return parentOfChild.WorldToLocal(OnScreen(obj));
}

Vec3 ObjPositonToUILocalPosition(const Node& obj) { return Camera::Main().ScreenToWorld(OnScreen(obj)); }

}  // namespace UtilsExtend
