/*
 * Tests the widgets that react to touch or scrolling: the recycling list, the move stick and the
 * companions of a toggle. Each test builds its nodes from JSON and then scrolls, presses or taps.
 * Lists are checked by where their cells stand and which item each was last filled with, the stick
 * by its knob and the events it sends. The component types must be registered before the first
 * node is shown, which the fixture's constructor sees to.
 */
#include <map>
#include <random>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "shell/components.h"
#include "shell/widgets/infinity_scroll_view.h"
#include "shell/widgets/move_stick.h"
#include "support/input_test.h"

namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;

class InputWidgetsTest : public test::InputTest {
 protected:
  InputWidgetsTest() { shell::RegisterComponents(engine::Service<engine::ComponentRegistry>()); }

  // Rows of 100 with gaps of 5 behind a viewport of 500.
  InfinityScrollView& List() {
    return Show(R"({"size": 500, "ScrollView": {"content": "content"},
      "InfinityScrollView": {"prefab": "row", "itemGap": 5}, "children": [
      {"name": "content", "anchor": "fill-top"}, {"name": "row", "size": 100, "position": [7, 0]},
      {"name": "header", "size": 100, "active": false}]})")
        .Get<InfinityScrollView>();
  }
};

TEST_F(InputWidgetsTest, TheCellsCoverTheViewportHoweverTheListIsScrolledOrResized) {
  InfinityScrollView& list = List();
  Node& content = list.GetNode().Get("content");
  std::map<const Node*, int> filled;
  // Records the last item given to each cell, so a cell that is shown without being filled again
  // gives itself away.
  list.OnFill.Connect(list, [&](Node& cell, int item) { filled[&cell] = item; });
  list.Setup(20);
  // Each of the 20 rows takes 105, its gap included, the last one too.
  EXPECT_EQ(content.GetRect().Size().y, 2100);
  // Three rows of 105 down; the 7 across comes from the prefab's own position.
  EXPECT_EQ(content.Get("item_3").LocalPosition(), Vec3(7, -315, 0));

  filled.clear();
  content.GetRect().SetAnchoredPosition({0, 110});
  RunFrames();
  // Scrolling by 110 passes row 0 alone, so its cell, and no other, is filled again, now as row 7.
  EXPECT_EQ(filled, (std::map<const Node*, int>{{&content.Child(0), 7}}));

  // Seeded by default, so the same 2,000 steps are taken in every run.
  std::minstd_rand random;
  float top = 0;
  for (int step = 0; step < 2000; ++step) {
    if (step % 50 == 0) {
      // Gives 5 to 34 rows. Five rows measure 525, so the upper bound of the clamp below, the size
      // less 500, cannot fall under 0.
      list.Setup(5 + static_cast<int>(random() % 30));
      list.InternalReload();
    }
    top = std::clamp(top + static_cast<float>(random() % 601) - 300, 0.f, content.GetRect().Size().y - 500);
    content.GetRect().SetAnchoredPosition({0, top});
    RunFrames();
    // Visits each row that touches the viewport. As top is at most the size less 500, the loop
    // cannot pass the last row.
    for (int item = static_cast<int>(top / 105); static_cast<float>(item * 105) < top + 500; ++item) {
      const Node* cell = content.Find("item_" + std::to_string(item));
      ASSERT_TRUE(cell && cell->IsActive() && filled[cell] == item) << "item " << item << " at step " << step;
    }
  }
  // At most six rows touch the viewport at once, so seven cells suffice for all lengths.
  EXPECT_EQ(content.ChildCount(), 7);

  // A negative count is taken as an empty list, which hides its cells instead of failing.
  list.Setup(-3);
  for (const Node& cell : content.Children()) EXPECT_FALSE(cell.IsActive());
}

TEST_F(InputWidgetsTest, AListRunsFromAnySide) {
  const std::pair<const char*, Vec2> cases[] = {
      {R"("verticalType": "BottomToTop")", {0, 1}},
      {R"("type": "Horizontal")", {1, 0}},
      {R"("type": "Horizontal", "horizontalType": "RigthToLeft")", {-1, 0}},
  };
  for (const auto& [settings, way] : cases) {
    SCOPED_TRACE(settings);
    // The middle of the side where the list begins: running up, way (0, 1) gives (0.5, 0), the
    // bottom edge.
    const Vec2 start = 0.5f - way / 2.f;
    Node& list = Show(fmt::format(R"({{"size": 500, "ScrollView": {{"content": "content", "horizontal": true}},
      "InfinityScrollView": {{"prefab": "row", {}}}, "children": [
      {{"name": "content", "size": 500, "anchor": [{}, {}]}}, {{"name": "row", "size": 100}}]}})",
                                  settings, start.x, start.y));
    Node& content = list.Get("content");
    // Without a gap, this scrolls 20 items of 100 out of view, so items 20 to 24 fill the
    // viewport.
    content.GetRect().SetAnchoredPosition(-2000.f * way);
    RunFrames();
    for (int item = 20; item < 25; ++item) {
      const Node& cell = content.Get(fmt::format("item_{}", item));
      const Vec2 center = list.WorldToLocal(cell.LocalToWorld({cell.FindRect()->Bounds().Center(), 0}));
      // Item 22 lies in the middle and its neighbours 100 apart, so item 20 is expected 200 before
      // the center.
      EXPECT_LT(glm::distance(center, way * (100.f * static_cast<float>(item - 22))), 0.01f) << item;
    }
  }
}

TEST_F(InputWidgetsTest, ExtraObjectsTakeTheRoomOfAnItemAndAreCopiedOnce) {
  InfinityScrollView& list = List();
  Node& content = list.GetNode().Get("content");
  // An extra object goes in front of the item with its index.
  list.list_skip_Index = {2, 5};
  list.list_skip_Object.assign(2, list.GetNode().Get("header"));
  list.Setup(20);
  // The second Setup runs on a hidden list and must neither copy the objects again nor add cells.
  list.GetNode().SetActive(false);
  list.Setup(20);
  EXPECT_EQ(content.GetRect().Size().y, 22 * 105);
  // Both extras come before item 5, so it stands in place 7. The second extra has five items and
  // one extra ahead of it: place 6.
  EXPECT_EQ(content.Get("item_5").LocalPosition().y, -7 * 105);
  EXPECT_EQ(list.list_skip_Object[1]->LocalPosition(), Vec3(7, -6 * 105, 0));
  // Seven cells and two copies.
  EXPECT_EQ(content.ChildCount(), 9);
}

TEST_F(InputWidgetsTest, TheStickFollowsItsOwnFingerUntilThatIsLiftedOrItIsHidden) {
  Node& base = Show(R"({"size": 180, "Image": {}, "MoveStick": {}, "children": [{"size": 80, "Image": {}}]})");
  std::vector<float> angles;
  Vec2 direction{0, 0};
  base.Get<MoveStick>().onDraging.Connect(base, [&](float angle) { angles.push_back(angle); });
  base.Get<MoveStick>().dragDirection.Connect(base, [&](Vec2 towards) { direction = towards; });

  // The first finger lands beside the stick, so the stick belongs to finger 2.
  Press({400, 200}, 1);
  Press({0, 0}, 2);
  MoveTo({0, -300}, 2);
  RunFrames();
  // The finger is 300 away, but the knob stops at 90, half the size of the base.
  EXPECT_NEAR(base.Child(0).LocalPosition().y, -90, 0.01);
  EXPECT_NEAR(direction.y, -1, 1e-4);
  Release({0, -300}, 2);
  EXPECT_EQ(base.Child(0).LocalPosition(), Vec3(0, 0, 0));
  ASSERT_EQ(angles.size(), 2u);
  // Angles run from 0 to the right counterclockwise, so straight down is 270.
  EXPECT_NEAR(angles[1], 270, 0.01);

  Pull({0, 0}, {30, 0}, 1);
  // Within the radius the knob follows the finger exactly.
  EXPECT_NEAR(base.Child(0).LocalPosition().x, 30, 0.01);
  // Hiding ends the drag. The release that comes while the stick is hidden, and the frames after
  // it is shown again, add no further angle.
  base.SetActive(false);
  Release({30, 0});
  base.SetActive(true);
  RunFrames();
  EXPECT_EQ(angles.size(), 3u);
}

TEST(MoveStickExtend, ABoundBelongsToTheLowerSector) {
  // Each sector spans 45 degrees, the first ending at 22.5 inclusive: 22.5 is still right, 22.6 is
  // diagonal. A negative angle is not wrapped, so -90 gives the step to the right instead of down.
  const std::pair<float, glm::ivec2> cases[] = {{22.5f, {1, 0}},   {22.6f, {1, 1}},  {180, {-1, 0}},
                                                {337.5f, {1, -1}}, {337.6f, {1, 0}}, {-90, {1, 0}}};
  for (const auto& [angle, step] : cases) EXPECT_EQ(MoveStickExtend_::AngleSpliter(angle), step) << angle;
}

TEST_F(InputWidgetsTest, CompanionsFollowTheirToggle) {
  Node& tab = Show(R"({"size": 100, "Image": {}, "Toggle": {}, "ToggleChange_BottomUI": {"Object": "page"},
    "ToggleColorChange": {"on": "#FF0000", "gs": ["."]}, "children": [{"name": "page", "active": false}]})");
  for (const bool isOn : {true, false}) {
    Tap({0, 0});
    EXPECT_EQ(tab.Get("page").IsActive(), isOn);
    // Switching off has to bring back the color the image had before.
    EXPECT_EQ(tab.Get<engine::Image>().color, isOn ? engine::kRed : engine::kWhite);
  }
}

}  // namespace
