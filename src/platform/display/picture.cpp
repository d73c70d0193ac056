/*
 * Draws batches of textured quads in software onto an opaque picture, which can be saved as a PNG.
 * Each quad is split into triangles, and a triangle colours the pixels whose centres it covers
 * within the batch's clip area. The integer edge values that decide coverage also serve to
 * interpolate the texture coordinates. Colours are mixed over what is already there, so batches
 * have to be drawn from back to front.
 */
#include "platform/display/picture.h"

#include <algorithm>
#include <cstdint>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/draw/display.h"

namespace platform {
namespace {

using engine::PackedColor;
using engine::Vec2;
using engine::Vec4;

// Corners are put on a fine grid of whole numbers, so that triangles that share an edge neither overlap nor leave gaps.
using GridPoint = glm::vec<2, std::int64_t>;
// A corner at 10.5 pixels becomes 2688, and the centre of pixel 10 is that same 2688.
constexpr std::int64_t kSubpixels = 256;

// Twice the signed area of a triangle.
std::int64_t Cross(GridPoint a, GridPoint b, GridPoint c) {
  // This needs 64 bits: 4000 pixels are 1,024,000 grid units, and a product of two such lengths
  // does not fit in 32.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A pixel centre right on an edge goes to one of the two triangles that share it.
bool IsInside(std::int64_t cross, GridPoint from, GridPoint to) {
  // The two triangles run along their shared edge in opposite directions, so the test holds for
  // one of them: from (0, 0) to (5, 0) it is true, and back again it is false.
  return cross != 0 ? cross > 0 : to.y < from.y || (to.y == from.y && to.x > from.x);
}

Vec4 Unpack(PackedColor color) { return Vec4(color.r, color.g, color.b, color.a) / 255.f; }

Vec4 Sample(const Picture::Source& source, Vec2 uv) {
  // Texel centres lie at halves. In a texture 4 wide, a u of 0.5 gives 1.5, an equal mix of texels
  // 1 and 2.
  const Vec2 position = uv * Vec2(source.size) - 0.5f;
  const glm::ivec2 corner(glm::floor(position));
  const Vec2 share = position - Vec2(corner);
  const auto texel = [&](int dx, int dy) {
    // At a u of 0 the left texel would be -1; clamping repeats the border instead of reading
    // outside the pixels.
    const glm::ivec2 at = glm::clamp(corner + glm::ivec2(dx, dy), glm::ivec2(0), source.size - 1);
    const std::uint8_t* bytes = &source.pixels[(static_cast<std::size_t>(at.y) * source.size.x + at.x) * 4];
    return Vec4(bytes[0], bytes[1], bytes[2], bytes[3]);
  };
  const Vec4 upper = glm::mix(texel(0, 0), texel(1, 0), share.x);
  const Vec4 lower = glm::mix(texel(0, 1), texel(1, 1), share.x);
  return glm::mix(upper, lower, share.y) / 255.f;
}

void Blend(PackedColor& pixel, Vec4 color) {
  const Vec4 mixed = glm::mix(Unpack(pixel), color, color.a);
  // The alpha is fixed at 1, so the picture stays opaque whatever is drawn on it.
  pixel = PackedColor::From({mixed.r, mixed.g, mixed.b, 1});
}

}  // namespace

Picture::Picture(glm::ivec2 size, engine::Color background)
    : _grid{size}, _pixels(static_cast<std::size_t>(size.x) * size.y, PackedColor::From(background.WithAlpha(1))) {}

void Picture::Draw(const engine::Batch& batch, const Source* source) {
  const PixelGrid::Area clip = _grid.ToPixels(batch.clip);
  const auto& order = engine::kQuadTriangles;
  for (const engine::Quad& quad : batch.quads) {
    for (std::size_t i = 0; i < order.size(); i += 3) {
      DrawTriangle({quad[order[i]], quad[order[i + 1]], quad[order[i + 2]]}, clip, source);
    }
  }
}

void Picture::SavePng(const std::string& path) const {
  constexpr int kPixelBytes = sizeof(PackedColor);
  // The surface borrows the picture's memory and copies nothing. SDL asks for a mutable pointer,
  // hence the cast.
  const engine::Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(_pixels.data()), Size().x, Size().y, kPixelBytes * 8,
                                         Size().x * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw engine::DisplayError(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

void Picture::DrawTriangle(std::array<engine::Vertex, 3> corners, const PixelGrid::Area& clip, const Source* source) {
  const auto onGrid = [this](const engine::Vertex& vertex) {
    return GridPoint(glm::round(_grid.ToPixels(vertex.position) * static_cast<float>(kSubpixels)));
  };
  // IsInside expects positive values within the triangle, so one with the other winding is turned
  // round. Whole vertices are swapped, which keeps each texture coordinate with its corner.
  if (Cross(onGrid(corners[0]), onGrid(corners[1]), onGrid(corners[2])) < 0) std::swap(corners[1], corners[2]);
  const GridPoint a = onGrid(corners[0]);
  const GridPoint b = onGrid(corners[1]);
  const GridPoint c = onGrid(corners[2]);
  const auto area = static_cast<float>(Cross(a, b, c));
  // A triangle without area covers nothing, and its area is the divisor of the weights below.
  if (area == 0) return;

  const GridPoint begin = glm::max(glm::min(a, glm::min(b, c)) / kSubpixels, GridPoint(clip.begin));
  // The end is exclusive: a largest coordinate of 2688 gives (2688 + 256) / 256 = 11, so pixel 10
  // is still visited.
  const GridPoint end = glm::min((glm::max(a, glm::max(b, c)) + kSubpixels) / kSubpixels, GridPoint(clip.end));
  const Vec4 tint = Unpack(corners[0].color);  // A quad has one colour.
  for (std::int64_t y = begin.y; y < end.y; ++y) {
    for (std::int64_t x = begin.x; x < end.x; ++x) {
      const GridPoint center = GridPoint(x, y) * kSubpixels + kSubpixels / 2;
      const std::int64_t toA = Cross(b, c, center);
      const std::int64_t toB = Cross(c, a, center);
      const std::int64_t toC = Cross(a, b, center);
      if (!IsInside(toA, b, c) || !IsInside(toB, c, a) || !IsInside(toC, a, b)) continue;
      // The three values add up to the area, so the weights add up to 1, and each grows as the
      // centre nears its corner.
      const engine::Vec3 weights = engine::Vec3(toA, toB, toC) / area;
      const Vec2 uv = corners[0].uv * weights[0] + corners[1].uv * weights[1] + corners[2].uv * weights[2];
      Blend(_pixels[y * Size().x + x], source ? Sample(*source, uv) * tint : tint);
    }
  }
}

}  // namespace platform
