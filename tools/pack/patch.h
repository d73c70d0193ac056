#pragma once

#include <string>

#include "drawing/drawing.h"
#include "pack/sheet_layout.h"

// A picture as it lies on a sheet. Filtering reads a little beyond what it draws, so the edge pixels are repeated in a
// margin all round, which keeps tiles seamless, and clear pixels take the colour of their neighbours, which keeps
// outlines free of dark fringes.
namespace pack {

// In texture pixels.
inline constexpr int kPatchMargin = 2;

// With the margin.
Size PatchSize(const Picture& picture);

// The compressed pixels. Throws SourceError, also for a picture that no sheet can hold.
std::string RenderPatch(const Picture& picture);

}  // namespace pack
