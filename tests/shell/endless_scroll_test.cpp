/*
 * Drives an endless list with simulated touches and checks that a small pool of cells keeps the
 * window filled while it scrolls, grows, shrinks and jumps to an end. Every test runs once
 * vertically and once horizontally; positions are given as distances along the list, which Along
 * turns into coordinates. OnFill writes the item's number into the cell's tag, and
 * ExpectWindowFilled compares that with the cell's name and place.
 */
#include "shell/widgets/endless_scroll.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "shell/components.h"
#include "support/input_test.h"

namespace {

using engine::Forever;
using engine::Node;
using engine::Vec2;
using Direction = EndlessScroll::Direction;

// A window of 500 units each way over items of 100, run in both orientations.
class EndlessScrollTest : public test::InputTest, public testing::WithParamInterface<bool> {
 protected:
  EndlessScrollTest() {
    shell::RegisterComponents(engine::Service<engine::ComponentRegistry>());
    Node& node = Show(fmt::format(R"({{
      "size": [500, 500], "ScrollView": {{"content": "Viewport/Content", "vertical": {}, "horizontal": {}}},
      "EndlessScroll": {{"Type": "{}", "Prefab": "Cell", "ItemSpacing": 5, "LabelOffset": 50, "PullValue": 2,
        "TopPullLabel": "pull", "TopReleaseLabel": "go", "LeftPullLabel": "pull", "LeftReleaseLabel": "go"}},
      "children": [
        {{"name": "Cell", "active": false, "size": [10, 10]}},
        {{"name": "Viewport", "anchor": "fill", "Image": {{}}, "children": [{{"name": "Content", "anchor": "{}"}}]}}]}})",
                                  vertical, !vertical, vertical ? "Vertical" : "Horizontal",
                                  vertical ? "fill-top" : "fill-left"));
    list = node.Get<EndlessScroll>();
    view = node.Get<engine::ScrollView>();
    // Both callbacks are set, so the fixture need not know which one the orientation uses.
    list->OnHeight = list->OnWidth = [](int) { return 100; };
    list->OnFill = {Forever(), [this](int item, Node& cell) {
                      cell.tag = std::to_string(item);
                      ++fills;
                    }};
    list->OnPull = {Forever(), [this](Direction side) { pulls.push_back(side); }};
  }

  // The way in which items follow one another.
  Vec2 Along(float distance) const { return vertical ? Vec2(0, -distance) : Vec2(distance, 0); }
  // The content moves against the direction of scrolling: vertically, a content position of y =
  // 110 means 110 units scrolled.
  float Scrolled() const { return -glm::dot(view->Content().AnchoredPosition(), Along(1)); }
  Node& Content() const { return view->Content().GetNode(); }

  // Every item in the window has a cell, filled for it and in its place; and no cell shows an item that is not there.
  void ExpectWindowFilled(int count) const {
    for (int item = 0; item < count; ++item) {
      // A margin of 10 comes first, then 105 per item: 100 for the item and 5 for the gap. Item 3
      // starts at 325.
      const float start = 10 + 105.f * item;
      // Items wholly before or behind the window need no cell.
      if (start + 100 <= Scrolled() || start >= Scrolled() + 500) continue;
      Node* cell = Content().Find(std::to_string(item));
      ASSERT_TRUE(cell && cell->IsActive()) << "item " << item << " at " << Scrolled();
      // A cell that was renamed for a new item but not filled again would still carry the old tag.
      EXPECT_EQ(cell->tag, cell->name);
      EXPECT_NEAR(glm::distance(cell->GetRect().AnchoredPosition(), Along(start)), 0, 0.01);
    }
    for (const Node& cell : Content().Children()) EXPECT_TRUE(!cell.IsActive() || std::stoi(cell.name) < count);
  }

  // Declared ahead of start and end, which are initialized from it, and ready before the
  // constructor's body builds the node.
  const bool vertical = GetParam();
  const Direction start = vertical ? Direction::Top : Direction::Left;
  const Direction end = vertical ? Direction::Bottom : Direction::Right;
  engine::Ref<EndlessScroll> list;
  engine::Ref<engine::ScrollView> view;
  std::vector<Direction> pulls;
  int fills = 0;
};

TEST_P(EndlessScrollTest, ShowsALongListThroughASmallPool) {
  list->InitData(100);
  // 100 items of 100, 99 gaps of 5 and a margin of 10 at both ends make 10,515.
  EXPECT_EQ(view->Content().Size(), vertical ? Vec2(500, 10'515) : Vec2(10'515, 500));
  EXPECT_EQ(Content().ChildCount(), 9);
  // The prefab measures 10 by 10; the cell takes the item's size along the list and the window's
  // size across it.
  EXPECT_EQ(Content().Get("3").GetRect().Size(), vertical ? Vec2(500, 100) : Vec2(100, 500));

  Pull(Along(240), Along(-240), 30);
  Release(Along(-240));
  for (int frame = 0; frame < 120; ++frame) {
    const int before = fills;
    RunFrames();
    // Filling is spread out: no frame of the fling may fill more than one cell, and still no gap
    // may show.
    EXPECT_LE(fills - before, 1);
    ExpectWindowFilled(100);
  }
  // The finger covered 480 units, so the rest was travelled after its release.
  EXPECT_GT(Scrolled(), 700);
  EXPECT_EQ(Content().ChildCount(), 9);
}

TEST_P(EndlessScrollTest, RunsToEitherEndWithoutAGap) {
  list->InitData(100);
  // The end rests at 10,515 less the window of 500. The second round starts there and runs back to
  // 0.
  for (const auto& [side, other, rest] : {std::tuple(end, start, 10'015.f), {start, end, 0.f}}) {
    list->MoveToSide(side);
    // Asked for while the first move is under way, so it must be ignored; otherwise the list would
    // come to rest at the other side.
    list->MoveToSide(other);  // Too soon.
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames();
      ExpectWindowFilled(100);
    }
    EXPECT_NEAR(Scrolled(), rest, 0.5);
    for (const Direction labelled : {start, end}) EXPECT_FALSE(list->PullAt(labelled).label->GetNode().IsActive());
  }
}

TEST_P(EndlessScrollTest, ReportsAPullThatIsLetGoFarEnoughOut) {
  // Six items make 645 units, so the list can scroll by 145 before it is pulled past its end.
  list->InitData(6);
  const engine::Text& label = *list->PullAt(start).label;
  // The shorter pull shows its label but is not reported, which is why start occurs once in the
  // list below.
  for (const auto& [way, text] : {std::pair(150.f, "pull"), {400.f, "go"}}) {
    Pull(Along(-200), Along(-200 + way));
    EXPECT_TRUE(label.GetNode().IsActive());
    EXPECT_EQ(label.GetText(), text);
    Release(Along(-200 + way));
    // Lets the list spring back, so that the next pull begins from rest.
    RunFor(2);
    EXPECT_FALSE(label.GetNode().IsActive());
  }
  Pull(Along(240), Along(-240));
  Release(Along(-240));
  EXPECT_THAT(pulls, testing::ElementsAre(start, end));
}

TEST_P(EndlessScrollTest, GrowsAtEitherEndAndShrinks) {
  list->InitData(5);
  list->ApplyDataTo(10, 9, end);  // The first item to fill comes out below 0.
  EXPECT_TRUE(Content().Find("0"));
  RunFor(2);
  ExpectWindowFilled(10);

  list->ApplyDataTo(30, 20, start);
  // Twenty new items in front shift everything by 20 * 105, so the item that was in view stays
  // there.
  EXPECT_NEAR(Scrolled(), 2100, 0.01);
  ExpectWindowFilled(30);
  list->ApplyDataTo(50, 20, end);
  // The 30 items before the call measured 3,165; less the window this is 2,665, the old end, with
  // the new items following.
  EXPECT_NEAR(Scrolled(), 2665, 0.01);
  ExpectWindowFilled(50);
  // Item 27 lies inside the window, so the items behind it have to move up and be filled again.
  list->Recycle(27);
  ExpectWindowFilled(49);

  fills = 0;
  list->UpdateVisible();
  // Every cell of the pool is filled anew, though the window shows fewer.
  EXPECT_EQ(fills, 9);
  list->RecycleAll();
  ExpectWindowFilled(0);
  // Brings the list back with the cells it has; the pool must not grow.
  list->RefreshViews();
  RunFrames();
  EXPECT_EQ(Content().ChildCount(), 9);
}

TEST_P(EndlessScrollTest, CopesWithNoItemsAndWithAQuantumOfNothing) {
  // With no items, growing by none, removing, moving and jumping must all pass without filling a
  // cell.
  list->InitData(0);
  list->ApplyDataTo(0, 3, start);
  list->Recycle(0);
  list->MoveDataTo(0, 10);
  list->MoveToSide(end);
  RunFor(1);
  EXPECT_EQ(fills, 0);

  list->TopPadding = 100;
  list->LeftPadding = -100;
  list->InitData(100);
  Pull(Along(240), Along(-240), 30);
  // Item 10 starts beyond the first window, so finding its cell shows that the list still scrolls
  // with these paddings.
  EXPECT_TRUE(Content().Find("10"));
}

// Names the two runs, so a failure tells its orientation.
INSTANTIATE_TEST_SUITE_P(Orientations, EndlessScrollTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Vertical" : "Horizontal"; });

}  // namespace
