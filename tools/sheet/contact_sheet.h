#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/bitmap.h"

namespace pack {

// Drawings side by side with their names under them, to judge them together. A frame set has a row to itself.
class ContactSheet {
 public:
  explicit ContactSheet(float zoom) : _zoom(zoom) {}

  // Tiles a picture behind the drawings, in place of plain grey.
  void SetBackground(const Picture& picture);
  void Add(const Drawing& drawing);

  bool IsEmpty() const { return _cells.empty(); }
  void WritePng(const std::string& path);

 private:
  struct Cell {
    Bitmap bitmap;
    std::string label;
    bool startsRow = false;
    int x = 0;
    int baseline = 0;  // Where the picture ends and the label begins.
  };

  // Places the cells and returns an empty bitmap that holds them all.
  Bitmap LayOut();

  float _zoom;
  std::optional<Bitmap> _background;
  std::vector<Cell> _cells;
  bool _rowIsClosed = false;
};

}  // namespace pack
