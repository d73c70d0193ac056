#pragma once

#include <span>
#include <vector>

// Places rectangles on as few sheets as it can, each no larger than it has to be. Lengths are in texture pixels.
namespace pack {

// What every graphics card can take.
inline constexpr int kLargestSheet = 4096;

struct Size {
  int width = 0;
  int height = 0;
};

struct Placement {
  std::size_t sheet = 0;
  int x = 0;
  int y = 0;
};

struct SheetLayout {
  std::vector<Size> sheets;
  std::vector<Placement> placements;  // In the order of the rectangles.
};

// No rectangle may be larger than kLargestSheet.
SheetLayout LayOutSheets(std::span<const Size> rectangles);

}  // namespace pack
