#include "engine/input/pointers.h"

#include <functional>
#include <string>

#include "engine/draw/screen.h"
#include "engine/input/event_trigger.h"
#include "engine/loop/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/input_test.h"

namespace engine {
namespace {

using enum PointerEventType;

// A panel of 400 with an item of 100 in its middle, which a label covers.
class PointersTest : public test::InputTest {
 protected:
  void Listen(Node& node, std::initializer_list<PointerEventType> types) {
    static constexpr const char* kNames[] = {"down", "up", "click", "begin", "drag", "end", "drop"};
    for (const PointerEventType type : types) {
      const std::string word = node.name + "." + kNames[static_cast<int>(type)] + " ";
      node.GetOrAdd<EventTrigger>().entries.push_back({type, {node, [this, word](auto&) { _heard += word; }}});
    }
  }

  std::string Heard() { return std::exchange(_heard, {}); }

  Node& panel = Show(R"({"name": "panel", "size": 400, "Image": {}, "children": [
    {"name": "item", "size": 100, "children": [{"name": "label", "anchor": "fill", "Image": {}}]}]})");
  Node& item = panel.Get("item");

 private:
  std::string _heard;
};

TEST_F(PointersTest, APressGoesToTheNearestHandlerAndClicksOnlyWhenReleasedThere) {
  Listen(panel, {Click});
  Listen(item, {Down, Up, Click});
  Tap({0, 0});
  EXPECT_EQ(Heard(), "item.down item.up item.click ");

  Pull({0, 0}, {150, 0});
  Release({150, 0});
  EXPECT_EQ(Heard(), "item.down item.up ");

  item.Get<EventTrigger>().SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(Heard(), "panel.click ");
}

TEST_F(PointersTest, DraggingAnAncestorPastTheThresholdCancelsTheClick) {
  Listen(panel, {BeginDrag, Drag, EndDrag, Drop});
  Listen(item, {Up, Click});
  Pull({0, 0}, {Pointers::kDragThreshold - 1, 0});
  Release({0, 0});
  EXPECT_EQ(Heard(), "item.up item.click ");

  Pull({0, 0}, {20, 0}, 1);
  Release({20, 0});
  EXPECT_EQ(Heard(), "item.up panel.begin panel.drag panel.drop panel.end ");
}

TEST_F(PointersTest, AHandlerThatGoesAwayLeavesTheGesture) {
  Listen(item, {Up, Click, Drag});
  Press({0, 0});
  item.SetActive(false);
  RunFrames();
  item.SetActive(true);
  Release({20, 0});
  EXPECT_EQ(Heard(), "");

  item.Get<EventTrigger>().entries.push_back({BeginDrag, {item, [this](auto&) { item.DestroyNow(); }}});
  Pull({0, 0}, {40, 0});
  Release({0, 0});
  EXPECT_EQ(Heard(), "");
}

// A tap that comes sooner was aimed at what was there before, and it goes nowhere; what stays takes every tap.
TEST_F(PointersTest, WhatHasJustComeIntoViewTakesNoPressUntilItHasSettled) {
  const struct {
    const char* way;
    std::function<void(bool)> show;
  } ways[] = {
      {"activated", [&](bool shown) { item.SetActive(shown); }},
      {"by its canvas", [&](bool shown) { item.GetOrAdd<Canvas>().SetEnabled(shown); }},
      {"by its group", [&](bool shown) { item.GetOrAdd<CanvasGroup>().SetShown(shown); }},
  };
  constexpr double kSoon = 0.15;
  Listen(panel, {Click});
  Listen(item, {Down, Click});
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    way.show(false);
    RunFrames();
    way.show(true);
    RunFor(kSoon);
    Tap({0, 0});
    EXPECT_EQ(Pointers::PressTarget(Screen::Bounds().Center()), nullptr);
    Pull({0, 0}, {40, 0});
    Release({40, 0});
    EXPECT_EQ(Heard(), "");

    RunFor(Pointers::kSettleSeconds - kSoon);
    for (int tap = 0; tap < 3; ++tap) Tap({0, 0});
    EXPECT_EQ(Heard(), "item.down item.click item.down item.click item.down item.click ");
    way.show(true);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "item.down item.click ");
  }
}

// A cover that goes leaves what it covered unsettled, however it goes: a tap there was aimed at the cover. What lay
// beside it takes taps at once.
TEST_F(PointersTest, WhatAGoingCoverUncoversTakesNoPressUntilItHasSettled) {
  const struct {
    const char* way;
    std::function<void(Node&)> hide;
  } ways[] = {
      {"deactivated", [](Node& cover) { cover.SetActive(false); }},
      {"by its canvas", [](Node& cover) { cover.Get<Canvas>().SetEnabled(false); }},
      {"by its group", [](Node& cover) { cover.Get<CanvasGroup>().SetShown(false); }},
      {"destroyed", [](Node& cover) { cover.Destroy(); }},
  };
  Listen(panel, {Click});
  Listen(item, {Down, Click});
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    const Ref<Node> cover = Show(R"({"name": "cover", "size": 120, "Canvas": {}, "CanvasGroup": {},
      "children": [{"name": "face", "anchor": "fill", "Image": {}}]})");
    way.hide(*cover);
    RunFrames();
    Tap({0, 0});
    EXPECT_EQ(Pointers::PressTarget(Screen::Bounds().Center()), nullptr);
    Tap({150, 0});
    EXPECT_EQ(Heard(), "panel.click ");

    RunFor(Pointers::kSettleSeconds);
    Tap({0, 0});
    EXPECT_EQ(Heard(), "item.down item.click ");
    if (cover) cover->DestroyNow();
  }
}

// Taps that follow each other quickly are one run, which goes nowhere on what has come into view since its first tap,
// even once that has settled. A tap after a pause starts a run of its own, and lands on what has settled.
TEST_F(PointersTest, QuickTapsGoNowhereOnWhatCameIntoViewSinceTheFirstOfThem) {
  constexpr double kOpening = 0.05;  // As a button punches before it acts.
  constexpr double kQuick = 0.15;
  constexpr double kDeliberate = 0.35;
  Listen(panel, {Click});
  Listen(item, {Down, Click});
  const auto open = [&] {
    item.SetActive(false);
    RunFor(Pointers::kSettleSeconds + kFrameSeconds);
    const double firstAt = clock->RealSeconds();
    Tap({0, 0});
    RunFor(kOpening);
    item.SetActive(true);
    return firstAt;
  };
  const auto tapAt = [&](double at) {
    RunFor(at - clock->RealSeconds() - kFrameSeconds);
    Tap({0, 0});
  };

  const double quickFrom = open();
  for (int tap = 1; tap <= 3; ++tap) tapAt(quickFrom + tap * kQuick);
  EXPECT_EQ(Heard(), "panel.click ");

  const double deliberateFrom = open();
  tapAt(deliberateFrom + kDeliberate);
  EXPECT_EQ(Heard(), "panel.click item.down item.click ");
}

// A finger put on what has not settled was aimed at what the screen showed before. Lifted sooner, it does nothing.
// Held, it clicks nothing ever: it may only hold or drag what takes drags, once the spot has settled, and then only if
// the node under it is the one it began on and nothing at its spot has come into view or been uncovered since.
TEST_F(PointersTest, AFingerOnWhatHasNotSettledOnlyHoldsOrDragsWhatTakesDragsOnceItHas) {
  constexpr double kPastSettling = Pointers::kSettleSeconds + 2 * kFrameSeconds;
  Listen(item, {Down, Up, Click});
  const auto reshow = [&] {
    item.SetActive(false);
    RunFrames();
    item.SetActive(true);
  };
  const auto hold = [&] {
    reshow();
    Press({0, 0});
    RunFor(kPastSettling);
    Release({0, 0});
  };

  reshow();
  Press({0, 0});
  RunFor(Pointers::kSettleSeconds / 2);
  Release({0, 0});
  EXPECT_EQ(Heard(), "");
  hold();
  EXPECT_EQ(Heard(), "");

  // Within what takes drags, the press is the drag's alone.
  Listen(panel, {BeginDrag, Drag, EndDrag});
  hold();
  EXPECT_EQ(Heard(), "");
  reshow();
  Pull({0, 0}, {30, 0}, 3);
  EXPECT_EQ(Heard(), "");
  RunFor(kPastSettling);
  EXPECT_EQ(Heard(), "panel.begin panel.drag ");
  MoveTo({40, 0});
  Release({40, 0});
  EXPECT_EQ(Heard(), "panel.drag panel.end ");

  // What is both pressed and dragged, as the stick is, is held and let go, and still not clicked.
  Listen(item, {BeginDrag, Drag, EndDrag});
  hold();
  EXPECT_EQ(Heard(), "item.down item.up ");
  reshow();
  Pull({0, 0}, {30, 0}, 3);
  RunFor(kPastSettling);
  Release({30, 0});
  EXPECT_EQ(Heard(), "item.down item.begin item.drag item.up item.end ");

  // What changed under the finger after it went down: another node, what the node means, or something that came and
  // went over it.
  const std::function<void()> changes[] = {
      [&] {
        item.SetLocalPosition({300, 0, 0});
      },
      [&] { item.MarkShown(); },
      [&] {
        const Ref<Node> cover = Show(R"({"name": "cover", "size": 120, "Image": {}})");
        cover->DestroyNow();
      },
  };
  for (const auto& change : changes) {
    reshow();
    Press({0, 0});
    change();
    RunFor(Pointers::kSettleSeconds * 3);
    MoveTo({30, 0});
    Release({30, 0});
    EXPECT_EQ(Heard(), "");
    item.SetLocalPosition({0, 0, 0});
  }

  // A finger on a cover, as a popup over a list, that goes: what it uncovers is not what the finger went down on.
  const Ref<Node> cover = Show(R"({"name": "cover", "size": 120, "Image": {}})");
  Listen(*cover, {Down, Click});
  cover->SetActive(false);
  RunFrames();
  cover->SetActive(true);
  Press({0, 0});
  cover->DestroyNow();
  RunFor(Pointers::kSettleSeconds * 3);
  MoveTo({30, 0});
  Release({30, 0});
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointersTest, LosingFocusLetsGoOfEverything) {
  Listen(item, {Up, Click, EndDrag});
  Send(KeyInput{Key::Back});
  Press({0, 0}, 1);
  MoveTo({20, 0}, 1);
  Send(WindowInput::FocusLost);
  EXPECT_EQ(Heard(), "item.up item.end ");
  EXPECT_FALSE(TheInput().IsBackHeld());
  EXPECT_TRUE(TheInput().Touches().empty());
  Release({20, 0}, 1);
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointersTest, ASecondFingerWorksOtherNodesButNotTheOneThatIsHeld) {
  Listen(panel, {Click});
  Listen(item, {Down, Up});
  Press({0, 0}, 1);
  for (const Vec2 point : {Vec2(10, 0), Vec2(150, 0)}) {
    Press(point, 2);
    Release(point, 2);
  }
  EXPECT_EQ(Heard(), "item.down panel.click ");

  MoveTo({3, 4}, 1);
  ASSERT_EQ(TheInput().Touches().size(), 1u);
  EXPECT_EQ(TheInput().Touches()[0].delta, Vec2(3, 4));
  RunFrames();
  EXPECT_EQ(TheInput().Touches()[0].delta, Vec2(0, 0));
}

TEST_F(PointersTest, PausingIsBroadcastOnlyWhenItChanges) {
  struct Listener final : Component {
    void OnPause(bool isPaused) override { news += isPaused ? '-' : '+'; }
    std::string news;
  };
  const auto& listener = canvas.Add<Listener>();
  for (const auto input : {WindowInput::Resumed, WindowInput::Paused, WindowInput::Paused, WindowInput::Resumed})
    Send(input);
  EXPECT_EQ(listener.news, "-+");
}

TEST_F(PointersTest, ABriefBackKeyCountsForOneFrameAndClosingQuits) {
  TheInput().Push(KeyInput{Key::Back, true});
  Send(KeyInput{Key::Back, false});
  EXPECT_TRUE(TheInput().IsBackHeld());
  Send(WindowInput::Closed);
  EXPECT_FALSE(TheInput().IsBackHeld());
  EXPECT_TRUE(App().quitRequested);
}

}  // namespace
}  // namespace engine
