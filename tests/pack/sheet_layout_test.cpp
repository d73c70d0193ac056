/*
 * Lays out 400 pseudo-random rectangles and checks that they stay inside their sheets, do not
 * overlap, and fill the sheets well.
 */
#include "pack/sheet_layout.h"

#include <random>

#include <gtest/gtest.h>

namespace pack {
namespace {

TEST(SheetLayout, NothingOverlapsOrSticksOutAndLittleIsWasted) {
  // The default seed and the generator are fixed by the standard, so each run gets the same sizes
  // and the sheet count below can be exact.
  std::minstd_rand random;
  std::vector<Size> sizes(400);
  for (Size& size : sizes) size = {static_cast<int>(20 + random() % 600), static_cast<int>(20 + random() % 600)};
  const SheetLayout layout = LayOutSheets(sizes);

  double used = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Placement a = layout.placements[i];
    used += sizes[i].width * sizes[i].height;
    // The checked access throws if a placement names a sheet that does not exist.
    EXPECT_LE(a.x + sizes[i].width, layout.sheets.at(a.sheet).width);
    EXPECT_LE(a.y + sizes[i].height, layout.sheets.at(a.sheet).height);
    for (std::size_t j = 0; j < i; ++j) {
      const Placement b = layout.placements[j];
      // The comparisons are strict, so rectangles may touch: one that covers 0 to 20 and another
      // that starts at 20 do not overlap.
      EXPECT_FALSE(a.sheet == b.sheet && a.x < b.x + sizes[j].width && b.x < a.x + sizes[i].width &&
                   a.y < b.y + sizes[j].height && b.y < a.y + sizes[i].height);
    }
  }
  double total = 0;
  for (const Size sheet : layout.sheets) {
    EXPECT_LE(std::max(sheet.width, sheet.height), kLargestSheet);
    total += sheet.width * sheet.height;
  }
  EXPECT_EQ(layout.sheets.size(), 3u);
  EXPECT_GT(used / total, 0.85);
}

}  // namespace
}  // namespace pack
