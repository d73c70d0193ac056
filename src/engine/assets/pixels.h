#pragma once

#include <functional>

#include "engine/core/bytes.h"

// How pictures travel from a bundle to a display: a piece at a time, so that nobody has to hold a whole sheet.
namespace engine {

// Red, green, blue and straight alpha. Clear pixels have the colour of their visible neighbours, which keeps filtering
// from giving sprites dark fringes.
inline constexpr int kBytesPerPixel = 4;

// In pixels of a texture, from its upper left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Takes the pixels of one piece, row by row from the top. They are good during the call.
using PixelSink = std::function<void(const PixelRect& area, ByteView pixels)>;

}  // namespace engine
