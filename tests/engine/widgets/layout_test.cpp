/*
 * Checks that grids, rows and columns place and size their nodes, and that fitters take their size
 * from a text or from the screen. A change to a child, a setting or the window is followed by
 * RunFrames before the result is read. Local positions are those of a child's middle, measured
 * from its parent's pivot.
 */
#include "engine/widgets/layout.h"

#include "engine/draw/screen.h"
#include "support/input_test.h"

namespace engine {
namespace {

using LayoutTest = test::InputTest;

TEST_F(LayoutTest, AGridWrapsItsActiveChildrenAndRestsWhileHidden) {
  Node& grid = Show(R"({"size": 230, "pivot": [0, 1], "children": [{"size": 1}],
    "GridLayout": {"cellSize": [100, 50], "spacing": 10, "padding": [5, 20, 5, 0], "fit": true}})");
  for (int i = 0; i < 3; ++i) Node::Instantiate(grid.Child(0), &grid);
  grid.Child(1).SetActive(false);
  RunFrames();
  // Three children are active and two fit in a row, so the height is 20 + 50 + 10 + 50 = 130 with
  // the top padding. The second cell's middle is at 5 + 100 + 10 + 50 = 165.
  EXPECT_EQ(grid.GetRect().Size(), Vec2(230, 130));
  EXPECT_EQ(grid.Child(2).LocalPosition(), Vec3(165, -45, 0));
  EXPECT_EQ(grid.Child(3).LocalPosition(), Vec3(55, -105, 0));

  grid.SetActive(false);
  grid.Child(1).SetActive(true);
  RunFrames();
  // Child 1 is active again, but a hidden grid moves nothing; once shown, it puts child 3 in the
  // fourth cell.
  EXPECT_EQ(grid.Child(3).LocalPosition().x, 55);
  grid.SetActive(true);
  RunFrames();
  EXPECT_EQ(grid.Child(3).LocalPosition().x, 165);
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
  Node& row = Show(R"({"size": [0, 100], "RowLayout": {"spacing": 10, "fit": true}, "children": [
    {"name": "icon", "size": 30},
    {"name": "column", "size": 60, "ColumnLayout": {"spacing": 4, "fit": true},
     "children": [{"name": "a", "size": 20}, {"name": "b", "size": 10}]}]})");
  EXPECT_EQ(row.GetRect().Size(), Vec2(100, 100));
  EXPECT_EQ(row.Get("icon").LocalPosition(), Vec3(-35, 0, 0));
  EXPECT_EQ(row.Get("column").LocalPosition(), Vec3(20, 0, 0));
  // The column is 20 + 4 + 10 = 34 high, so its top is at 17 and "a" has its middle at 17 - 10 =
  // 7.
  EXPECT_EQ(row.Get("column/a").LocalPosition(), Vec3(0, 7, 0));
  EXPECT_EQ(row.Get("column/b").LocalPosition(), Vec3(0, -12, 0));
}

TEST_F(LayoutTest, ALabelTakesTheSizeOfItsText) {
  Node& label = Show(R"({"size": [40, 0], "Text": {"size": 20, "text": "一二三"}, "TextFitter": {}})");
  // At 40 wide two characters fit on a line, so three need two lines of 24. With the width fitted
  // too, they stand on one line of 60.
  EXPECT_EQ(label.GetRect().Size(), Vec2(40, 48));
  label.Get<TextFitter>().width = true;
  RunFrames();
  EXPECT_EQ(label.GetRect().Size(), Vec2(60, 24));
}

TEST_F(LayoutTest, ABackdropCoversTheScreenInAnyShapeAndKeepsItsOwn) {
  Node& backdrop = Show(R"({"size": [1680, 720], "Image": {}, "CoverFitter": {}})");
  // Display pixels, and the backdrop's size in units then.
  const std::pair<Vec2, Vec2> kCases[] = {
      {{1280, 720}, {1680, 720}},  {{1024, 768}, {1680, 720}},  {{2520, 1080}, {1680, 720}},
      {{1280, 1024}, {1792, 768}}, {{720, 1280}, {3983, 1707}}, {{2400, 720}, {2400, 1029}},
      {{1280, 720}, {1680, 720}},
  };
  // The backdrop keeps its 7:3 shape and never gets smaller than it was built. A 1280x1024 window
  // is 768 units high, so the width is 768 * 7 / 3 = 1792. The first window comes again at the end
  // to show that the growth is undone.
  for (const auto& [pixels, size] : kCases) {
    SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
    Screen::Fit(pixels);
    RunFrames();
    EXPECT_NEAR(backdrop.GetRect().Size().x, size.x, 1);
    EXPECT_NEAR(backdrop.GetRect().Size().y, size.y, 1);
  }
}

}  // namespace
}  // namespace engine
