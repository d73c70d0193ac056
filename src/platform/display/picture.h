#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/display/pixel_grid.h"

namespace platform {

// A picture in memory, and the little that it takes to draw a draw list into one as a graphics card would: triangles,
// bilinear filtering and alpha blending.
class Picture {
 public:
  // A texture to draw from, four bytes a pixel.
  struct Source {
    glm::ivec2 size{0, 0};
    engine::Bytes pixels;
  };

  Picture(glm::ivec2 size, engine::Color background);

  glm::ivec2 Size() const { return _grid.size; }

  // Counted from the upper left corner.
  engine::PackedColor At(int x, int y) const { return _pixels.at(static_cast<std::size_t>(y) * Size().x + x); }

  // Without a source, in plain colour.
  void Draw(const engine::Batch& batch, const Source* source);

  // Throws DisplayError when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  void DrawTriangle(std::array<engine::Vertex, 3> corners, const PixelGrid::Area& clip, const Source* source);

  PixelGrid _grid;
  std::vector<engine::PackedColor> _pixels;
};

}  // namespace platform
