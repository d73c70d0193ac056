/*
 * Checks how content moves when it is dragged, thrown, wheeled or pulled by its scrollbar, and how
 * it settles afterwards. The content is 800 longer than the viewport, so Scrolled() rests between
 * 0 at the top and 800 at the bottom, while the reported position runs from 1 at the top to 0 at
 * the bottom.
 */
#include "engine/widgets/scroll_view.h"

#include "support/input_test.h"

namespace engine {
namespace {

// Content of 1000 behind a viewport of 200, with a scrollbar beside it.
class ScrollViewTest : public test::InputTest {
 protected:
  float Scrolled() const { return view.Content().AnchoredPosition().y; }

  Node& node = Show(R"({"size": 200, "Image": {}, "ScrollView": {"content": "content", "verticalScrollbar": "bar"},
    "children": [{"name": "content", "anchor": "fill-top", "size": [0, 1000]},
      {"name": "bar", "size": [20, 200], "position": [150, 0], "Image": {},
       "Scrollbar": {"handle": "handle", "direction": "BottomToTop"},
       "children": [{"name": "handle", "anchor": "fill"}]}]})");
  ScrollView& view = node.Get<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsADragAndGlidesOnUnlessThePointerRested) {
  Pull({0, -50}, {30, 50});
  EXPECT_NEAR(Scrolled(), 100, 0.01);
  // The drag also went 30 sideways, which a vertical view ignores.
  EXPECT_EQ(view.Content().AnchoredPosition().x, 0);
  Release({30, 50});
  RunFor(4);
  const float glided = Scrolled();
  EXPECT_GT(glided, 250);
  EXPECT_EQ(view.velocity, Vec2(0, 0));

  Pull({0, -50}, {0, 50});
  RunFor(0.5);
  Release({0, 50});
  RunFor(1);
  // The pointer rested for half a second before it let go, so only the 100 of the drag is added.
  EXPECT_NEAR(Scrolled(), glided + 100, 0.01);
}

TEST_F(ScrollViewTest, StretchesPastAnEndAndSpringsBack) {
  Vec2 reported{0, 0};
  view.onValueChanged.Connect(node, [&](Vec2 position) { reported = position; });
  Pull({0, 50}, {0, -250});
  EXPECT_GT(reported.y, 1);
  // The pointer went 300 past the top, but the content follows less than half of that.
  EXPECT_GT(Scrolled(), -150);
  Release({0, -250});
  RunFor(2);
  EXPECT_EQ(reported.y, 1);

  view.SetVerticalPosition(0);
  view.Content().SetSize({200, 100});
  RunFor(2);
  EXPECT_EQ(Scrolled(), 0);
  // Content of 100 fits the viewport of 200, so there is nothing to scroll and the bar is hidden.
  EXPECT_FALSE(node.Get("bar").IsActive());
}

TEST_F(ScrollViewTest, TheWheelAndTheScrollbarStayWithinTheEnds) {
  MoveTo({0, 0});
  Send(WheelInput{{0, -50}});
  EXPECT_GT(view.velocity.y, 0);
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 800, 0.01);
  EXPECT_NEAR(node.Get<Scrollbar>("bar").Size(), 0.2, 0.001);

  Pull({150, -90}, {150, -10});
  // The handle is 0.2 * 200 = 40 long and has 160 to travel, so 80 up is half the way: 800 - 400.
  EXPECT_NEAR(Scrolled(), 400, 0.1);
  Release({150, 300});
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace engine
