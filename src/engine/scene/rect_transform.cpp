/*
 * Keeps a UI node's rectangle in step with its parent's. Changes to anchors, pivot or size delta
 * end in Refresh, which recomputes the anchor point and the bounds and passes changed bounds down
 * to the children. The position is stored in the node, as its local position, so Refresh moves the
 * node when the anchor point moves.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/node.h"

namespace engine {

RectTransform::RectTransform(Node& node) : _node(node) { _shape.anchorPoint = AnchorBox().Center(); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _shape.anchorMin = min;
  _shape.anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _shape.pivot = pivot;
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(_node.LocalPosition()) - _shape.anchorPoint; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _node.SetLocalPosition({_shape.anchorPoint + position, _node.LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  _shape.sizeDelta = sizeDelta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Reads the new size delta, so that is set first. With offsets of 10 and 110 and a pivot of 0.5,
  // the size delta is 100 and the position 10 + 100 * 0.5 = 60.
  SetAnchoredPosition(min + SizeDelta() * Pivot());
}

Rect RectTransform::AnchorBox() const {
  const RectTransform* parent = _node.Parent() ? _node.Parent()->FindRect() : nullptr;
  const Rect room = parent ? parent->Bounds() : Rect{};
  return {room.min + room.Size() * _shape.anchorMin, room.min + room.Size() * _shape.anchorMax};
}

void RectTransform::Refresh() {
  const Rect box = AnchorBox();
  if (const Vec2 anchorPoint = box.min + box.Size() * _shape.pivot; anchorPoint != _shape.anchorPoint) {
    // Read against the old anchor point before that is replaced: if the point goes from 50 to 100,
    // a node at 40 keeps its -10 and moves to 90.
    const Vec2 anchored = AnchoredPosition();
    _shape.anchorPoint = anchorPoint;
    SetAnchoredPosition(anchored);
  }

  const Vec2 size = box.Size() + _shape.sizeDelta;
  const Rect bounds{-size * _shape.pivot, size * (1.f - _shape.pivot)};
  if (std::exchange(_shape.bounds, bounds) == bounds) return;
  for (Node& child : _node.Children()) {
    if (RectTransform* rect = child.FindRect()) rect->Refresh();
  }
}

}  // namespace engine
