#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

// The rectangle of a UI node, which follows its parent's. The two anchors mark a box in the parent's rectangle, in
// fractions from its lower left corner; the rectangle is larger than that box by the size delta. The pivot is the point
// of the rectangle at which the node itself stands. A parent without a rectangle counts as a point.
class RectTransform {
 public:
  Node& GetNode() const { return _node; }

  // Setting the anchors or the pivot keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return _shape.anchorMin; }
  Vec2 AnchorMax() const { return _shape.anchorMax; }
  Vec2 Pivot() const { return _shape.pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  // The pivot's place, measured from the same fraction of the anchor box.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // Sizes change around the pivot.
  Vec2 SizeDelta() const { return _shape.sizeDelta; }
  Vec2 Size() const { return _shape.bounds.Size(); }
  void SetSizeDelta(Vec2 sizeDelta);
  void SetSize(Vec2 size) { SetSizeDelta(size - (Size() - SizeDelta())); }

  // The lower left and upper right corners, each measured from its anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  // The rectangle in the node's own space.
  const Rect& Bounds() const { return _shape.bounds; }

 private:
  friend class Node;

  struct Shape {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchorPoint{0, 0};  // What the anchored position is measured from, in the parent's space.
    Rect bounds;
  };

  explicit RectTransform(Node& node);
  RectTransform(Node& node, const RectTransform& original) : _node(node), _shape(original._shape) {}

  Rect AnchorBox() const;
  void Refresh();

  Node& _node;
  Shape _shape;
};

}  // namespace engine
