/*
 * Packs rectangles in rows, called shelves, and tries several sheet widths to find the best
 * result. LayOutSheets sorts indices by falling height, has Shelve lay out the same order once for
 * each width, and keeps the layout that SheetsThenArea ranks lowest. Shelve relies on that order
 * and does not check heights against a shelf.
 */
#include "pack/sheet_layout.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

namespace pack {
namespace {

constexpr int kWidthStep = 128;

// A row of a sheet, as high as the first rectangle put on it.
struct Shelf {
  std::size_t sheet;
  int top;
  int filled = 0;
};

// With the tallest first, every rectangle is low enough for every shelf there is.
SheetLayout Shelve(std::span<const Size> rectangles, std::span<const std::size_t> tallestFirst, int sheetWidth) {
  SheetLayout layout{.placements = std::vector<Placement>(rectangles.size())};
  std::vector<Shelf> shelves;
  for (const std::size_t index : tallestFirst) {
    const Size size = rectangles[index];
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.filled + size.width <= sheetWidth; });
    if (shelf == shelves.end()) {
      auto sheet = std::ranges::find_if(layout.sheets, [&](Size s) { return s.height + size.height <= kLargestSheet; });
      if (sheet == layout.sheets.end()) sheet = layout.sheets.emplace(sheet);
      // The new shelf starts where the sheet ended so far, so this must come before the sheet
      // grows.
      shelf = shelves.insert(shelf, {static_cast<std::size_t>(sheet - layout.sheets.begin()), sheet->height});
      sheet->height += size.height;
    }
    layout.placements[index] = {shelf->sheet, shelf->filled, shelf->top};
    shelf->filled += size.width;
    layout.sheets[shelf->sheet].width = std::max(layout.sheets[shelf->sheet].width, shelf->filled);
  }
  return layout;
}

// Pairs compare by their first member first, so fewer sheets win over any saving in area. The sum
// has 64 bits because 128 full sheets of 4096 x 4096 already exceed an int.
std::pair<std::size_t, std::int64_t> SheetsThenArea(const SheetLayout& layout) {
  std::int64_t area = 0;
  for (const Size sheet : layout.sheets) area += std::int64_t{sheet.width} * sheet.height;
  return {layout.sheets.size(), area};
}

}  // namespace

SheetLayout LayOutSheets(std::span<const Size> rectangles) {
  if (rectangles.empty()) return {};
  std::vector<std::size_t> order(rectangles.size());
  std::iota(order.begin(), order.end(), 0);
  // Equal heights keep their given order, which makes the layout repeatable.
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return rectangles[index].height; });

  const int widest = std::ranges::max(rectangles, {}, &Size::width).width;
  SheetLayout best = Shelve(rectangles, order, kLargestSheet);
  // A sheet narrower than the widest rectangle could not hold it. With a widest of 300, the last
  // width tried is 384.
  for (int width = kLargestSheet - kWidthStep; width >= widest; width -= kWidthStep) {
    SheetLayout narrower = Shelve(rectangles, order, width);
    if (SheetsThenArea(narrower) < SheetsThenArea(best)) best = std::move(narrower);
  }
  return best;
}

}  // namespace pack
