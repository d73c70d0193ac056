#pragma once

#include <cstdint>
#include <vector>

#include "drawing/drawing.h"

namespace pack {

// Rendered pixels, row by row from the top. Each is 0xAARRGGBB with its colour multiplied by its alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// How many pixels a length of the layout comes to.
int PixelLength(float length, float scale);

// Renders a picture at a number of pixels per layout pixel. Safe on several threads at once. Throws SourceError.
Bitmap Render(const Picture& picture, float scale);

}  // namespace pack
