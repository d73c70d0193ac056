#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/placement.h"

namespace engine {

// Cuts pictures into quads. Rectangles are in the placed space. A `uv` is a piece of the batch's texture, whose y runs
// downwards; a `part` is a piece of a rectangle, in fractions from its lower left corner.
class QuadWriter {
 public:
  static Rect PartOf(const Rect& box, const Rect& part) {
    return {box.min + box.Size() * part.min, box.min + box.Size() * part.max};
  }
  static Rect PartOfUv(const Rect& uv, const Rect& part) {
    return PartOf(uv, {{part.min.x, 1 - part.max.y}, {part.max.x, 1 - part.min.y}});
  }

  QuadWriter(Batch& batch, const Placement& placement, PackedColor color)
      : _quads(batch.quads), _placement(placement), _color(color) {}

  void Stretch(const Rect& box, const Rect& uv) {
    const Vec2 bottom = _placement.origin + _placement.y * box.min.y;
    const Vec2 top = _placement.origin + _placement.y * box.max.y;
    const Vec2 left = _placement.x * box.min.x;
    const Vec2 right = _placement.x * box.max.x;
    Quad& quad = _quads.emplace_back();
    quad[0] = {bottom + left, {uv.min.x, uv.max.y}, _color};
    quad[1] = {bottom + right, uv.max, _color};
    quad[2] = {top + right, {uv.max.x, uv.min.y}, _color};
    quad[3] = {top + left, uv.min, _color};
  }

  // Nine-slicing of a picture whose own size is `nativeSize`. The border is in fractions of it: left, top, right,
  // bottom. In a box too small for the border, that shrinks.
  void Slice(const Rect& box, const Rect& uv, Vec2 nativeSize, Vec4 border);

  // Repeats the picture from the lower left corner. One too small to be seen in the box is stretched instead.
  void Tile(const Rect& box, const Rect& uv, Vec2 nativeSize);

  // The sector of the picture from twelve o'clock on, for a share of a whole turn.
  void Sweep(const Rect& box, const Rect& uv, float share, bool clockwise);

 private:
  std::vector<Quad>& _quads;
  Placement _placement;
  PackedColor _color;
};

// A sprite's border in the fractions that slicing takes.
inline Vec4 BorderFractions(const Sprite& sprite) { return sprite.border / Vec4(sprite.size, sprite.size); }

}  // namespace engine
