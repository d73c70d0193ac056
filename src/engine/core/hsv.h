#pragma once

#include "engine/core/math.h"

namespace engine {

// A colour as hue, saturation and value. The first two run from 0 to 1; the value may be above 1, as a light's is.
struct Hsv {
  static Hsv From(Color color);

  // Opaque.
  Color ToColor() const;

  float hue = 0;
  float saturation = 0;
  float value = 0;
};

}  // namespace engine
