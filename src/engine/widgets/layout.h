#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Sizes its node or places the node's children. Every live layout is applied at the end of each frame, inner ones
// first, and touches only what is out of place.
class Layout : public Component {
 public:
  // For code that needs the result before the frame ends.
  virtual void Apply() = 0;

  // The loop's share.
  static void ApplyAll();

 private:
  void OnEnable() final;

  bool _listed = false;
};

// A layout of the active children that have rectangles, in their order.
class GroupLayout : public Layout {
 public:
  Vec4 padding{0, 0, 0, 0};  // Left, top, right, bottom.
  Vec2 align{0, 1};          // Where the children stand in the spare room, in fractions from the lower left.
  bool fit = false;  // Whether the node takes the length that the children need: a row's width, else the height.

  void Expose(Fields& fields) override;

 protected:
  const std::vector<RectTransform*>& GatherItems();
  Rect Room() const;
  void FitTo(int axis, float length) const;

 private:
  std::vector<RectTransform*> _items;  // Good only during Apply; kept for its capacity.
};

// Cells of one size, in rows from the top left.
class GridLayout final : public GroupLayout {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;  // 0 for as many as there is room for.

  void Apply() override;
  void Expose(Fields& fields) override;
};

// Children of their own sizes, one after the other.
class LineLayout : public GroupLayout {
 public:
  float spacing = 0;

  void Apply() final;
  void Expose(Fields& fields) final;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  int _axis;
};

// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) { align = {0, 0.5f}; }
};

// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) { align = {0.5f, 1}; }
};

// Gives a label's node the size of its text.
class TextFitter final : public Layout {
 public:
  bool width = false;
  bool height = true;

  void Apply() override;
  void Expose(Fields& fields) override;
};

// Gives its node the smallest size of its own shape that covers the parent's rectangle, so that a backdrop leaves no
// gap at any shape of the screen and is cut on the sides that it overhangs.
class CoverFitter final : public Layout {
 public:
  void Apply() override;
};

}  // namespace engine
