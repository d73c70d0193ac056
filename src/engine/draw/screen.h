#pragma once

#include "engine/core/math.h"

// The screen as the game sees it, measured in units so that no rule depends on how large the window is. Pages are laid
// out for 1280 x 720. A landscape window is 720 units high and as wide as its shape makes it; one narrower than 4:3
// is 960 units wide and as high as its shape makes it, since the widest page and its frame need that much. Screen
// points are in these units, from the lower left corner.
namespace engine::Screen {

inline constexpr int kDesignHeight = 720;
inline constexpr int kDesignWidth = 1280;
inline constexpr int kNarrowestWidth = 960;  // A 4:3 screen, the narrowest that every page fits at full height.

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
inline Rect Bounds() { return {{0, 0}, Size()}; }

// How many pixels of the display one unit covers: now, and on a display of so many pixels.
float PixelsPerUnit();
float PixelsPerUnitOn(Vec2 displayPixels);

// Follows a display of so many pixels. The loop calls it at the start of each frame.
void Fit(Vec2 displayPixels);

}  // namespace engine::Screen
