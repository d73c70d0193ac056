/*
 * Turns one picture into the compressed texels that lie on a sheet. RenderPatch takes its size
 * from PatchSize, refuses what is too large before spending time on rendering, and then visits the
 * patch row by row. The margin is not drawn: its coordinates fall outside the bitmap, and At
 * brings them back to the nearest edge pixel.
 */
#include "pack/patch.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "drawing/bitmap.h"
#include "drawing/source_error.h"
#include "engine/assets/bundle_format.h"

namespace pack {
namespace {

// Red, green, blue and straight alpha.
using Texel = std::array<std::uint8_t, 4>;

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

std::uint32_t At(const Bitmap& bitmap, int x, int y) {
  return bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width + std::clamp(x, 0, bitmap.width - 1)];
}

// Comparing whole pixels finds the highest alpha first and lets colour break ties, so the result
// is the same on every run.
std::uint32_t MostOpaqueAround(const Bitmap& bitmap, int x, int y) {
  std::uint32_t most = 0;
  for (const int row : {y - 1, y, y + 1}) {
    // Alpha is a pixel's highest byte.
    most = std::max({most, At(bitmap, x - 1, row), At(bitmap, x, row), At(bitmap, x + 1, row)});
  }
  return most;
}

// Divides the colour by its alpha, rounding to nearest: red 64 under alpha 128 becomes (64 * 255 +
// 64) / 128 = 128.
Texel TexelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint32_t pixel = At(bitmap, x, y);
  const std::uint32_t colour = Alpha(pixel) > 0 ? pixel : MostOpaqueAround(bitmap, x, y);
  const std::uint32_t alpha = Alpha(colour);
  // Nothing around has a colour either, and the division below needs an alpha above 0.
  if (alpha == 0) return {};
  const auto straight = [&](int shift) {
    return static_cast<std::uint8_t>(std::min((((colour >> shift) & 0xFF) * 0xFF + alpha / 2) / alpha, 0xFFu));
  };
  // The alpha is the pixel's own, so a borrowed colour stays invisible.
  return {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(Alpha(pixel))};
}

}  // namespace

Size PatchSize(const Picture& picture) {
  return {PixelLength(picture.width, picture.density) + 2 * kPatchMargin,
          PixelLength(picture.height, picture.density) + 2 * kPatchMargin};
}

std::string RenderPatch(const Picture& picture) {
  const auto [width, height] = PatchSize(picture);
  if (std::max(width, height) > kLargestSheet) {
    throw SourceError(picture.file,
                      fmt::format("{} x {} pixels fit on no sheet; lower its data-density", width, height));
  }
  const Bitmap bitmap = Render(picture, picture.density);
  std::vector<Texel> texels;
  texels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texels.push_back(TexelAt(bitmap, x - kPatchMargin, y - kPatchMargin));
  }
  return engine::CompressPixels({reinterpret_cast<const std::uint8_t*>(texels.data()), texels.size() * sizeof(Texel)});
}

}  // namespace pack
