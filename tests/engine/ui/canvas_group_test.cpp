#include "engine/ui/canvas_group.h"

#include <functional>

#include "engine/input/event_trigger.h"
#include "engine/input/pointers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/input_test.h"

namespace engine {
namespace {

// A button of 400 that has long been in view, and a node over its middle that a group shows.
class CanvasGroupTest : public test::InputTest {
 protected:
  CanvasGroupTest() {
    button.Add<EventTrigger>().entries.push_back({PointerEventType::Click, {button, [this](auto&) { ++clicks; }}});
  }

  // Whether a tap on the middle lands at once, after the node over it was hidden.
  bool TapLands() {
    const int before = clicks;
    Tap({0, 0});
    return clicks > before;
  }

  Node& button = Show(R"({"name": "button", "size": 400, "Image": {}})");
  int clicks = 0;
};

// A tap just after a cover has gone was aimed at the cover, and is lost. Where nothing that took presses went out of
// view, the tap was aimed at the button, which has been there all along, so it lands.
TEST_F(CanvasGroupTest, OnlyWhatWasDrawnAndTookPressesLeavesItsSpotUnsettledAsItGoes) {
  const struct {
    const char* over;
    const char* json;
    std::function<void(Node&)> before;  // What became of it long before it is hidden.
    bool isCover;
  } cases[] = {
      {"a shown group", R"({"size": 120, "CanvasGroup": {}, "Image": {}})", {}, true},
      {"a group hidden before", R"({"size": 120, "CanvasGroup": {}, "Image": {}})",
       [](Node& over) { over.Get<CanvasGroup>().SetShown(false); }, false},
      {"a group that takes no presses",
       R"({"size": 120, "CanvasGroup": {"blocksInput": false}, "Image": {}})",
       {},
       false},
      {"a group faded out", R"({"size": 120, "CanvasGroup": {}, "Image": {}})",
       [](Node& over) { over.Get<CanvasGroup>().alpha = 0; }, false},
      {"a group whose canvas is off", R"({"size": 120, "Canvas": {}, "CanvasGroup": {}, "Image": {}})",
       [](Node& over) { over.Get<Canvas>().SetEnabled(false); }, false},
      {"a graphic that takes no presses",
       R"({"size": 120, "CanvasGroup": {}, "children": [
         {"anchor": "fill", "Image": {"raycastTarget": false}}, {"size": 50, "Image": {"raycastTarget": false}}]})",
       {},
       false},
      {"a clear graphic", R"({"size": 120, "CanvasGroup": {}, "Image": {"color": "#00000000"}})", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over);
    Node& over = Show(c.json);
    if (c.before) c.before(over);
    RunFor(Pointers::kSettleSeconds);
    over.Get<CanvasGroup>().SetShown(false);
    RunFrames();
    EXPECT_EQ(TapLands(), !c.isCover);
    RunFor(Pointers::kSettleSeconds);
    EXPECT_TRUE(TapLands());
    over.DestroyNow();
  }
}

// A canvas that is turned off goes out of view with what it draws, unless its group hid that already.
TEST_F(CanvasGroupTest, ACanvasTurnedOffUnderItsHiddenGroupLeavesItsSpotSettled) {
  for (const bool isHidden : {false, true}) {
    SCOPED_TRACE(isHidden ? "hidden" : "shown");
    Node& over = Show(R"({"size": 120, "Canvas": {}, "CanvasGroup": {}, "Image": {}})");
    if (isHidden) over.Get<CanvasGroup>().SetShown(false);
    RunFor(Pointers::kSettleSeconds);
    over.Get<Canvas>().SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TapLands(), isHidden);
    over.DestroyNow();
  }
}

}  // namespace
}  // namespace engine
