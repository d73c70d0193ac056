/*
 * Walks the node tree below each root canvas, collects the live graphics and sorts them for
 * drawing or hitting. What a node hands to its children travels by value in an Entry, so clip,
 * alpha and sorting reach its subtree but not its siblings. The returned span views one reused
 * list, which the next Gather overwrites.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Far cheaper than a dynamic_cast, which every component of every shown node would need.
template <class T>
bool Is(const Component& component) {
  return &component.Type() == &kComponentType<T>;
}

}  // namespace

std::span<const CanvasWalk::Entry> CanvasWalk::Gather(const View& view, Purpose purpose) {
  _view = view;
  _purpose = purpose;
  _entries.clear();
  const Rect screen = Screen::Bounds();
  for (const Canvas* canvas : Canvas::Roots()) {
    Visit(canvas->GetNode(), {.clip = screen, .sorting = canvas->sorting}, true);
  }
  // The sort is not stable, so the sequence, a graphic's place in the walk, settles equal
  // sortings.
  std::ranges::sort(_entries, [](const Entry& a, const Entry& b) {
    return std::tie(a.sorting, a.sequence) < std::tie(b.sorting, b.sequence);
  });
  return _entries;
}

void CanvasWalk::Visit(const Node& node, Entry inherited, bool isRoot) {
  if (const Canvas* canvas = node.Find<Canvas>(); canvas && !isRoot) {
    // A canvas that is not nested is visited from Roots(), and following it here too would list
    // its graphics twice.
    if (!canvas->IsLive() || canvas->mode != Canvas::Mode::Nested) return;
    if (canvas->overrideSorting) inherited.sorting = canvas->sorting;
  }
  if (const CanvasGroup* group = node.Find<CanvasGroup>(); group && group->IsLive()) {
    if (_purpose == Purpose::Drawing ? group->alpha <= 0 : !group->blocksInput) return;
    // Groups multiply, so two at 0.5 leave 0.25; an alpha above 1 counts as 1.
    inherited.alpha *= std::min(group->alpha, 1.f);
  }

  bool masks = false;
  for (Component& component : node.Components()) {
    if (!component.IsLive()) continue;
    if (Is<RectMask>(component)) masks = true;
    if (!Is<Image>(component) && !Is<Text>(component)) continue;
    auto& graphic = static_cast<Graphic&>(component);
    if (_purpose == Purpose::Drawing ? graphic.color.a <= 0 : !graphic.raycastTarget) continue;
    inherited.graphic = &graphic;
    inherited.sequence = static_cast<int>(_entries.size());
    _entries.push_back(inherited);
  }

  // The clip narrows only after the node's own graphics are listed, so a mask cuts its children
  // and not an image beside it.
  if (masks && node.FindRect()) {
    const Rect box = _view.Place(node.ToWorld()).Box(node.FindRect()->Bounds());
    if (!box.Overlaps(inherited.clip)) return;
    inherited.clip = Intersection(inherited.clip, box);
  }
  for (const Node& child : node.Children()) {
    if (child.IsActive()) Visit(child, inherited, false);
  }
}

}  // namespace engine
