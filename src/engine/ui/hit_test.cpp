#include "engine/ui/hit_test.h"

#include "engine/core/service.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"

namespace engine {
namespace {

// The camera may have moved since the screen canvases last followed it.
View SettledView() {
  Canvas::PlaceOnScreen();
  return Camera::MainView();
}

}  // namespace

Graphic* HitTest(Vec2 screenPoint) {
  const View view = SettledView();
  const auto targets = Service<CanvasWalk>().Gather(view, CanvasWalk::Purpose::HitTest);
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    if (!target->clip.Contains(screenPoint)) continue;
    Graphic& graphic = *target->graphic;
    const std::optional<Vec2> local = view.Place(graphic.GetNode().ToWorld()).Local(screenPoint);
    if (local && graphic.GetRect().Bounds().Contains(*local)) return &graphic;
  }
  return nullptr;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const View view = SettledView();
  return view.Place(node.ToWorld()).Local(screenPoint).value_or(Vec2(0, 0));
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  const View view = SettledView();
  return view.Place(node.ToWorld()).Point(localPoint);
}

}  // namespace engine
