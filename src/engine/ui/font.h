#pragma once

#include "engine/core/bytes.h"

namespace engine {

// The picture of one character.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;    // From the pen to its left edge...
  int top = 0;     // ...and from the baseline up to its top edge.
  Bytes coverage;  // A byte a pixel, row by row from the top.
};

// The port of the one typeface. Without it, texts are laid out with likely widths and show nothing.
class Font {
 public:
  virtual ~Font() = default;

  // How far the character moves the pen, as a share of the font size.
  virtual float Advance(char32_t character) = 0;

  virtual GlyphBitmap Rasterize(char32_t character, int pixelSize) = 0;
};

}  // namespace engine
