/*
 * Readies a texture's pixels for bilinear filtering, which blends neighbouring pixels, so that the
 * colour hidden under clear ones does not show along the edges of a shape.
 */
#include "platform/display/texture_cache.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "engine/draw/display.h"

namespace platform {

engine::Bytes FilterablePixels(const engine::Texture& texture) {
  constexpr int kChannels = 4;
  constexpr int kAlpha = 3;
  const int width = texture.Width();
  const int height = texture.Height();
  engine::Bytes pixels = texture.Pixels();
  // Every later access is computed from width and height, so a shorter buffer would be read past
  // its end.
  if (pixels.size() != static_cast<std::size_t>(width) * height * kChannels) {
    throw engine::DisplayError(fmt::format("the texture \"{}\" is not of the size it claims", texture.Name()));
  }

  // Each visible pixel lends its colour to the clear ones around it.
  const auto at = [&](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y)[kAlpha] == 0) continue;
      for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
          // Only the three colour bytes are copied. Alpha stays zero, so a filled pixel never
          // counts as visible and colour spreads by just one pixel.
          if (at(nearX, nearY)[kAlpha] == 0) std::memcpy(at(nearX, nearY), at(x, y), kAlpha);
        }
      }
    }
  }
  return pixels;
}

}  // namespace platform
