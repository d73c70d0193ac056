/*
 * Turns one picture into quads by nine-slicing, tiling or sweeping. The first two pair pieces of
 * the box with pieces of the texture and hand each pair to Stretch; sweeping places its own
 * vertices, since its pieces are not rectangles.
 */
#include "engine/draw/quad_writer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where a sliced picture is cut along one axis, in its box and in its texture.
struct Cuts {
  int pieces;
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

Cuts Cut(float from, float to, float uvFrom, float uvTo, float nativeLength, float lowBorder, float highBorder) {
  constexpr float kSameLength = 1e-3f;
  const float length = to - from;
  const float border = lowBorder + highBorder;
  if (border == 0 || std::abs(length - nativeLength) <= nativeLength * kSameLength) {
    return {1, {from, to}, {uvFrom, uvTo}};
  }
  // Turns border fractions into lengths, shrinking them when both do not fit. For a native length
  // of 100, borders 0.2 and 0.3 and a box from 0 to 40, it is min(100, 80) = 80: both cuts fall at
  // 16 and the middle is empty, which Slice skips.
  const float scale = std::min(nativeLength, length / border);
  const float uvLength = uvTo - uvFrom;
  return {3,
          {from, from + lowBorder * scale, to - highBorder * scale, to},
          {uvFrom, uvFrom + lowBorder * uvLength, uvTo - highBorder * uvLength, uvTo}};
}

}  // namespace

void QuadWriter::Slice(const Rect& box, const Rect& uv, Vec2 nativeSize, Vec4 border) {
  const Cuts x = Cut(box.min.x, box.max.x, uv.min.x, uv.max.x, nativeSize.x, border[0], border[2]);
  // The texture's y runs downwards, so its range goes in reversed, and the bottom border comes
  // first.
  const Cuts y = Cut(box.min.y, box.max.y, uv.max.y, uv.min.y, nativeSize.y, border[3], border[1]);
  for (int row = 0; row < y.pieces; ++row) {
    for (int column = 0; column < x.pieces; ++column) {
      if (x.at[column] >= x.at[column + 1] || y.at[row] >= y.at[row + 1]) continue;
      Stretch({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
              {{x.uv[column], y.uv[row + 1]}, {x.uv[column + 1], y.uv[row]}});
    }
  }
}

void QuadWriter::Tile(const Rect& box, const Rect& uv, Vec2 nativeSize) {
  constexpr float kMostTiles = 1 << 16;
  const Vec2 tiles = box.Size() / nativeSize;
  // Negated so that NaN, from 0 / 0, also stretches. The floor of 1 stops a sliver from hiding a
  // long loop: 0.01 by 1,000,000 tiles multiply to only 10,000.
  if (!(std::max(tiles.x, 1.f) * std::max(tiles.y, 1.f) <= kMostTiles)) return Stretch(box, uv);
  for (Vec2 tile{0, 0}; tile.y < tiles.y; ++tile.y) {
    for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
      // With 2.5 tiles across, the third shows 0.5 of its width, in the box and in the texture.
      const Vec2 shown = glm::min(tiles - tile, 1.f);
      Stretch({box.min + tile * nativeSize, box.min + (tile + shown) * nativeSize}, PartOfUv(uv, {{0, 0}, shown}));
    }
  }
}

void QuadWriter::Sweep(const Rect& box, const Rect& uv, float share, bool clockwise) {
  const auto vertexAt = [&](Vec2 part) {
    return Vertex{_placement.Point(box.min + box.Size() * part), PartOfUv(uv, {part, part}).min, _color};
  };
  const auto onRim = [&](float turns) {
    // Stopping at the share narrows the last quad: for 0.3, the second has rim points at 0.25, 0.3
    // and 0.3.
    const Vec2 direction = Turned({0, 1}, std::min(turns, share) * (clockwise ? -360.f : 360.f));
    // Dividing by the longer component moves the point from a circle out to the box's edge, so an
    // eighth of a turn lands on a corner.
    return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };

  // One quad a quarter: the centre, the middle of an edge, the corner, the middle of the next edge.
  constexpr float kQuarter = 0.25f;
  for (float turns = 0; turns < share; turns += kQuarter) {
    _quads.push_back({vertexAt({0.5f, 0.5f}), onRim(turns), onRim(turns + kQuarter / 2), onRim(turns + kQuarter)});
  }
}

}  // namespace engine
