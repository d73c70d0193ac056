#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawing/source_tree.h"

// Turns a drawing's source into plain SVG: one picture for each variant and frame, with includes, repeats, expressions
// and style sheets worked in. docs/assets.md describes the source format.
namespace pack {

// One picture, ready to render. Lengths are in layout pixels.
struct Picture {
  std::string file;  // Its source, for error messages.
  std::string svg;
  float width = 0;
  float height = 0;
  float density = 2;                          // Texture pixels per layout pixel.
  std::array<float, 2> pivot = {0.5f, 0.5f};  // Fractions of the size, from the lower left.
  std::array<float, 4> border = {};           // Left, top, right, bottom.
};

// One variant of a source file: a single picture, or the frames of a frame set.
struct Drawing {
  std::string name;  // The path from the root, without the ending.
  bool isFrameSet = false;
  std::vector<Picture> pictures;
};

// Throws SourceError.
std::vector<Drawing> ExpandDrawing(const SourceTree& tree, const std::string& file);

}  // namespace pack
