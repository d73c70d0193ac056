#include "engine/ui/canvas.h"

#include <vector>

#include "engine/core/service.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/input/pointers.h"
#include "engine/scene/fields.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

struct RootCanvases {
  std::vector<Canvas*> list;
};

}  // namespace

std::span<Canvas* const> Canvas::Roots() { return Service<RootCanvases>().list; }

void Canvas::PlaceOnScreen() {
  for (Canvas* canvas : Roots()) {
    if (canvas->mode == Mode::Screen) canvas->FollowCamera();
  }
}

void Canvas::Expose(Fields& fields) {
  fields("mode", mode, "Nested Screen World");
  fields("layer", sorting.layer, kSortingLayerNames);
  fields("order", sorting.order);
  fields("overrideSorting", overrideSorting);
}

void Canvas::OnCreate() {
  if (mode == Mode::Screen) FollowCamera();
}

void Canvas::OnEnable() {
  GetNode().MarkShown();
  if (mode != Mode::Nested) Service<RootCanvases>().list.push_back(this);
}

// A canvas that goes with its node leaves it to the graphics to say where they were.
void Canvas::OnDisable() {
  if (auto* pointers = FindService<Pointers>(); pointers && GetNode().IsActive()) {
    ForEachCover(*this, [pointers](const Rect& box, Node& gone) { pointers->NoteUncovered(box, gone); });
  }
  std::erase(Service<RootCanvases>().list, this);
}

void Canvas::FollowCamera() {
  const Camera* camera = Camera::FindMain();
  const Vec3 position = camera ? camera->GetNode().Position() : Vec3(0, 0, 0);
  const Vec3 scale(1 / Camera::MainView().scale);

  // Only a change is written, since it makes the transforms of the whole subtree stale.
  Node& node = GetNode();
  if (node.GetRect().Size() != Screen::Size()) node.GetRect().SetSize(Screen::Size());
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (node.Position() != position) node.SetPosition(position);
}

}  // namespace engine
