#pragma once

#include "engine/core/math.h"

// The screen as the game sees it: always 720 units high, and as wide as the window's shape makes it, so that no rule
// depends on how large the window is. Screen points are in these units, from the lower left corner.
namespace engine::Screen {

inline constexpr int kHeight = 720;
inline constexpr int kDesignWidth = 1280;

int Width();
inline int Height() { return kHeight; }
inline Vec2 Size() { return {Width(), kHeight}; }
inline Rect Bounds() { return {{0, 0}, Size()}; }

// How many pixels of the display one unit covers.
float PixelsPerUnit();

// Follows a display of so many pixels. The loop calls it at the start of each frame.
void Fit(Vec2 displayPixels);

}  // namespace engine::Screen
