/*
 * Converts colours to hue, saturation and value and back, counting hue in sectors of the colour
 * circle; alpha is dropped.
 */
#include "engine/core/hsv.h"

#include <algorithm>

namespace engine {
namespace {

// The hue circle has six sectors, with red, green and blue at 0, 2 and 4.
constexpr float kSectors = 6;

}  // namespace

Hsv Hsv::From(Color color) {
  const auto [least, most] = std::minmax({color.r, color.g, color.b});
  const float spread = most - least;
  // Greys and black have no hue, and would divide by zero below.
  if (spread == 0 || most == 0) return {0, 0, most};
  const float sector = most == color.r   ? (color.g - color.b) / spread
                       : most == color.g ? (color.b - color.r) / spread + 2
                                         : (color.r - color.g) / spread + 4;
  // The fraction wraps negative sectors: (1, 0, 0.5) gives -0.5, and so a hue of about 0.917.
  return {glm::fract(sector / kSectors), spread / most, most};
}

Color Hsv::ToColor() const {
  const auto part = [this](float primarySector) {
    // The distance from the opposite hue is 3 at the primary itself. From 2 up the part is full,
    // at 1 or less it is lowest. Sector 0.5 gives red 2.5, green 1.5 and blue 0.5: at full
    // saturation and value, (1, 0.5, 0).
    const float fromOpposite = std::abs(glm::mod(hue * kSectors - primarySector, kSectors) - kSectors / 2);
    return value * Lerp(1 - saturation, 1.f, fromOpposite - 1);
  };
  return {part(0), part(2), part(4), 1};
}

}  // namespace engine
