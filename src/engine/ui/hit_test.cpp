/*
 * Finds the graphic at a screen point, works out which screen boxes graphics cover, and converts
 * points between the screen and a node. Each public function settles the view before it reads a
 * world transform, since that can move and rescale the screen canvases. HitTest searches the list
 * that CanvasWalk gathers, while for covers ClipAt goes up to the root canvas and VisitCovers goes
 * down through the subtree.
 */
#include "engine/ui/hit_test.h"

#include "engine/core/service.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// The camera may have moved since the screen canvases last followed it.
View SettledView() {
  Canvas::PlaceOnScreen();
  return Camera::MainView();
}

Rect BoxOf(const View& view, const Node& node, const RectTransform& rect) {
  return view.Place(node.ToWorld()).Box(rect.Bounds());
}

// Boxes that do not overlap give nothing rather than an empty box, which lets the callers stop at
// once.
std::optional<Rect> Cut(const Rect& box, const Rect& clip) {
  return box.Overlaps(clip) ? std::optional(Intersection(box, clip)) : std::nullopt;
}

// What the canvases, groups and masks from a node up to its root canvas make of the node's graphics, as both the
// drawing and the hit test see them: the clip, or nothing. Flags are read rather than liveness, which changes during
// the callbacks of a subtree that goes; and the canvas or group that is going counts as showing them.
std::optional<Rect> ClipAt(const View& view, const Node& node, const Component* going) {
  Rect clip = Screen::Bounds();
  for (const Node* at = &node; at; at = at->Parent()) {
    const auto* group = at->Find<CanvasGroup>();
    const auto* canvas = at->Find<Canvas>();
    const bool groupHides = group && group != going && group->IsEnabled() && (!group->blocksInput || group->alpha <= 0);
    if (groupHides || (canvas && canvas != going && !canvas->IsEnabled())) return std::nullopt;
    // A mask clips what is under its node and not the graphics beside it, so the starting node's
    // own mask is left out; VisitCovers applies it on the way down.
    if (at != &node && at->Find<RectMask>() && at->FindRect()) {
      const std::optional<Rect> cut = Cut(BoxOf(view, *at, *at->FindRect()), clip);
      if (!cut) return std::nullopt;
      clip = *cut;
    }
    // The climb ends at the first canvas that is not nested, as no mask or group above it applies
    // to its graphics.
    if (canvas && canvas->mode != Canvas::Mode::Nested) return clip;
  }
  // Without a root canvas nothing is shown, and so nothing is covered.
  return std::nullopt;
}

void VisitCovers(const View& view, const Node& node, Rect clip, bool isTop,
                 const std::function<void(const Rect&, Node&)>& each) {
  // ClipAt has already judged the top node's canvas and group, excusing the one that is going;
  // asking for its liveness here could lose everything it showed.
  if (!isTop) {
    const auto* canvas = node.Find<Canvas>();
    const auto* group = node.Find<CanvasGroup>();
    if (canvas && (!canvas->IsLive() || canvas->mode != Canvas::Mode::Nested)) return;
    if (group && group->IsLive() && (!group->blocksInput || group->alpha <= 0)) return;
  }
  for (const Component& component : node.Components()) {
    const auto* graphic = component.IsLive() ? dynamic_cast<const Graphic*>(&component) : nullptr;
    if (!graphic || !graphic->raycastTarget || graphic->color.a <= 0) continue;
    const std::optional<Rect> box = Cut(BoxOf(view, node, graphic->GetRect()), clip);
    if (box) each(*box, graphic->GetNode());
  }
  if (node.Find<RectMask>() && node.FindRect()) {
    const std::optional<Rect> cut = Cut(BoxOf(view, node, *node.FindRect()), clip);
    if (!cut) return;
    clip = *cut;
  }
  for (const Node& child : node.Children()) {
    if (child.IsActive()) VisitCovers(view, child, clip, false, each);
  }
}

}  // namespace

std::optional<Rect> CoverOf(const Graphic& graphic) {
  if (!graphic.raycastTarget || graphic.color.a <= 0) return std::nullopt;
  const View view = SettledView();
  const std::optional<Rect> clip = ClipAt(view, graphic.GetNode(), nullptr);
  return clip ? Cut(BoxOf(view, graphic.GetNode(), graphic.GetRect()), *clip) : std::nullopt;
}

void ForEachCover(const Component& going, const std::function<void(const Rect&, Node&)>& each) {
  const View view = SettledView();
  const Node& node = going.GetNode();
  if (const std::optional<Rect> clip = ClipAt(view, node, &going)) VisitCovers(view, node, *clip, true, each);
}

Graphic* HitTest(Vec2 screenPoint) {
  const View view = SettledView();
  const auto targets = Service<CanvasWalk>().Gather(view, CanvasWalk::Purpose::HitTest);
  // The list runs from back to front, so going backwards the first match is the frontmost.
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    if (!target->clip.Contains(screenPoint)) continue;
    Graphic& graphic = *target->graphic;
    // The clip is an upright screen box, but the rectangle may be turned, so the point is taken
    // into the node's own space for the exact test.
    const std::optional<Vec2> local = view.Place(graphic.GetNode().ToWorld()).Local(screenPoint);
    if (local && graphic.GetRect().Bounds().Contains(*local)) return &graphic;
  }
  return nullptr;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const View view = SettledView();
  // Where Local has no answer, the node's origin is returned.
  return view.Place(node.ToWorld()).Local(screenPoint).value_or(Vec2(0, 0));
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  const View view = SettledView();
  return view.Place(node.ToWorld()).Point(localPoint);
}

}  // namespace engine
