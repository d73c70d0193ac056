#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// A colour as a display takes it, with straight alpha.
struct PackedColor {
  static PackedColor From(Color color) {
    if (color == kWhite) return {255, 255, 255, 255};  // As nearly every sprite is.
    const auto byte = [](float part) { return static_cast<std::uint8_t>(Clamp01(part) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }

  friend bool operator==(const PackedColor&, const PackedColor&) = default;

  std::uint8_t r, g, b, a;
};

struct Vertex {
  Vec2 position;  // In screen units.
  Vec2 uv;        // In fractions of the texture, from its upper left corner.
  PackedColor color;
};

// Four corners in turn, drawn as two triangles.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

// Quads that a display draws in one go.
struct Batch {
  Ref<const Texture> texture;  // Empty for plain colour.
  Rect clip;
  Rect extent;  // Nothing of the batch lies outside it.
  std::vector<Quad> quads;
};

// One frame's picture, back to front. It keeps its memory from frame to frame.
class DrawList {
 public:
  std::span<const Batch> Batches() const { return std::span(_batches).first(_used); }

  void Clear() { _used = 0; }

  // The batch for quads that lie within `extent` and belong in front of everything so far. That may be an earlier one,
  // when nothing since is in the way. It is good until the next call.
  Batch& BatchFor(const Texture* texture, const Rect& clip, const Rect& extent);

  Color background = kBlack;

 private:
  std::vector<Batch> _batches;
  std::size_t _used = 0;
};

}  // namespace engine
