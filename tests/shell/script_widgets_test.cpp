/*
 * Drives the small script widgets through simulated input, frames and game time, and checks what a
 * player would notice: position, scale, colour, text and the order of callbacks. Each callback
 * adds one letter to heard, so a single string shows both the order and the number of calls.
 * Scenes come from JSON and need the shell's components registered first. Several expectations
 * depend on elapsed time, so changing a wait can change the expected string.
 */
#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "foundation/task_helper.h"
#include "shell/components.h"
#include "shell/widgets/btn_press.h"
#include "shell/widgets/code_mark.h"
#include "shell/widgets/fade_helper.h"
#include "shell/widgets/followers.h"
#include "shell/widgets/listeners.h"
#include "shell/widgets/progress_bars.h"
#include "support/input_test.h"

namespace {

using engine::Forever;
using engine::Image;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

class ScriptWidgetsTest : public test::InputTest {
 protected:
  ScriptWidgetsTest() { shell::RegisterComponents(engine::Service<engine::ComponentRegistry>()); }

  std::function<void()> Says(char letter) {
    return [this, letter] { heard += letter; };
  }

  std::string heard;
};

TEST_F(ScriptWidgetsTest, AHeldButtonRepeatsUntilItIsLetGoOrHidden) {
  Node& node = Show(R"({"size": [100, 100], "scale": 2, "Image": {}, "BtnPress": {}})");
  auto& button = node.Get<BtnPress>();
  // The interval is in milliseconds: held for 0.5 seconds, the button fires at 0, 210 and 420,
  // which gives the three p's.
  button.OnPressStart(Forever(), Says('p'), 210);
  button.OnPreeDown(Forever(), Says('d'));
  button.OnPressCancel(Forever(), Says('u'));
  Press({0, 0});
  EXPECT_GT(node.LocalScale().x, 2);
  RunFor(0.5);
  Release({0, 0});
  RunFor(1);
  EXPECT_EQ(heard, "dpppu");
  // The button goes back to its own scale of 2, not to 1.
  EXPECT_EQ(node.LocalScale(), Vec3(2));

  button.ResetEvent();
  Press({0, 0});
  node.SetActive(false);
  Release({0, 0});
  node.SetActive(true);
  RunFor(1);
  // Hiding the button ends the hold: the press adds "dp", but neither a repeat nor the cancel
  // action follows.
  EXPECT_EQ(heard, "dpppudp");
}

TEST_F(ScriptWidgetsTest, ThePuzzleAcceptsAReleaseOverItsGap) {
  Node& node = Show(R"({"CodeMark": {}, "size": [0, 0], "children": [{"name": "bigImg", "size": [460, 200], "Image": {},
    "children": [
      {"name": "Empty", "size": [60, 60], "position": [0, 20], "children": [{"name": "color", "Image": {}}]},
      {"name": "ShowNode", "size": [60, 60], "position": [0, 20], "children": [{"name": "bigImg", "Image": {}}]},
      {"name": "Slider", "size": [400, 40], "position": [0, -150], "Image": {}, "Slider": {"handle": "Knob"},
       "children": [{"name": "Knob", "size": [40, 40], "Image": {}}]}]}]})");
  const Node& piece = node.Get("bigImg/ShowNode");
  node.Get<CodeMark>().Check(Forever(), Says('!'));
  // The gap is read after Check and not taken from the JSON, so the test holds wherever Check
  // leaves it.
  const Vec3 gap = node.Get("bigImg/Empty").LocalPosition();
  // The picture inside the piece is shifted back by the gap's position, so the piece shows the
  // part of the picture that belongs in the gap.
  EXPECT_EQ(piece.Get("bigImg").LocalPosition(), -gap);

  // A miss of 5.2 is refused and one of 4.8 accepted, so the tolerance lies between them. The
  // expected text accumulates: at -60 it stays "!" because nothing is added.
  for (const auto& [miss, expected] : {std::pair(-5.2f, ""), {-4.8f, "!"}, {-60.f, "!"}, {0.f, "!!"}}) {
    EXPECT_THAT(piece.LocalPosition(), IsNear(Vec3(-200, 20, 0)));
    Pull({-200, -150}, {gap.x + miss, -150});
    Release({gap.x + miss, -150});
    EXPECT_EQ(heard, expected);
    // The pause gives the piece time to return to the left end, where the next round expects it.
    RunFor(0.3);
  }
}

TEST_F(ScriptWidgetsTest, ListenersReportTheirNode) {
  Node& node = Build(R"({"SpriteRenderer": {}, "ListenVisable": {}})");
  node.Get<ListenVisable>().onVisable = {Forever(), Says('v')};
  node.Get<ListenVisable>().onInvisable = {Forever(), Says('i')};
  RunFrames();
  node.SetPosition({100, 0, 0});
  RunFrames();

  ObjectActiveListener::ListenActiveEvent(Forever(), node, [](bool) { FAIL() << "it was replaced"; });
  // A node keeps one such listener, so this call replaces the one above, which would fail the test
  // if it ran.
  ObjectActiveListener::ListenActiveEvent(Forever(), node, [this](bool shown) { heard += shown ? '+' : '-'; });
  for (const bool shown : {false, true}) node.SetActive(shown);

  auto& helper = AnimationHelper::GetInstance(Forever(), node, nullptr, Says('a'));
  helper.Call();
  // The second call adds no second 'a'.
  helper.Call();
  EXPECT_EQ(heard, "vi-+a");
  Shutdown();
}

TEST_F(ScriptWidgetsTest, FollowersKeepToTheirTargets) {
  // With the fixture's camera off, the one on Eye can serve as the main camera.
  engine::Camera::Main().SetEnabled(false);
  Node& world = Build(R"({"children": [
    {"name": "Sky", "AlwaySamePosition": {"NoTargetWithCamera": true}},
    {"name": "Eye", "Camera": {"halfHeight": 9}, "LookAt": {"target": "../Hero"}},
    {"name": "Hero", "position": [3, 60]},
    {"name": "Bar", "RootMark": {"endPoint": [3, 4]}, "children": [{"name": "Sign"}]}]})");
  LookAt::Flash();
  LookAt::SetMinSize({0, 0, 0});
  LookAt::SetMaxSize({100, 50, 0});
  RunFrames(2);
  // The view must stay inside 0..100 by 0..50. Its half size is 16 by 9, so a hero at (3, 60) is
  // followed only to x = 0 + 16 and y = 50 - 9 = 41. Sky takes the camera's place.
  EXPECT_THAT(world.Get("Sky").Position(), IsNear(Vec3(16, 41, -1)));
  world.Get("Hero").SetPosition({50, 20, 0});
  RunFrames();
  // Away from the limits, the camera sits one unit below its target.
  EXPECT_THAT(world.Get("Eye").Position(), IsNear(Vec3(50, 19, -1)));

  Node& bar = world.Get("Bar");
  bar.Get<RootMark>().FlashPosition();
  // From the origin to (3, 4) is 5 units, drawn at 100 to the unit. The bar's middle lies halfway,
  // so 2.5 units along it reach the end point.
  EXPECT_THAT(bar.GetRect().Size(), IsNear(Vec2(500, 12)));
  EXPECT_THAT(bar.LocalToWorld({2.5f, 0, 0}), IsNear(Vec3(3, 4, 0)));
  // The child stays level although the bar is turned.
  EXPECT_THAT(bar.Child(0).ToWorld().x, IsNear(Vec3(1, 0, 0)));
}

// The camera's half size reaches from the middle of the view to its corner, whichever way the window is shaped.
TEST_F(ScriptWidgetsTest, TheCameraSizeIsHalfTheWholeView) {
  for (const Vec2 pixels : {Vec2(1280, 720), Vec2(1600, 720), Vec2(720, 1280), Vec2(640, 1280)}) {
    SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
    engine::Screen::Fit(pixels);
    // The size is worked out again after each change of the window's shape.
    LookAt::Flash();
    const engine::Camera& camera = engine::Camera::Main();
    const Vec3 view = camera.ViewportToWorld({1, 1, 0}) - camera.ViewportToWorld({0, 0, 0});
    EXPECT_THAT(LookAt::CameraSize(), IsNear(Vec3(Vec2(view) / 2.f, 0)));
  }
}

TEST_F(ScriptWidgetsTest, IdleMotionsKeepGoing) {
  Node& node = Build(R"({"Image": {}, "Floating": {"y": true}, "Rolling": {"perAngle": 0.9, "z": true}, "Shrink": {},
    "PunchScale": {}})",
                     &canvas);
  RunFrames();
  RunFrames(59);
  // 90 degrees are 100 steps of 0.9, reached in 60 frames, so the step is not tied to the frame.
  EXPECT_NEAR(engine::ToEuler(node.LocalRotation()).z, 90, 0.1);
  EXPECT_NEAR(node.Get<Image>().color.a, 0.5f, 0.01);
  RunFor(2);
  // The alpha is back at the same value two seconds later, so it swings and does not run out.
  EXPECT_NEAR(node.Get<Image>().color.a, 0.5f, 0.03);

  node.SetActive(false);
  const Vec3 resting = node.LocalPosition();
  RunFor(1);
  EXPECT_EQ(node.LocalPosition(), resting);
  node.SetActive(true);
  // The node drifts between about 0 and 10 in y only; x is still 0 at the end.
  EXPECT_TRUE(RunUntil([&] { return node.LocalPosition().y > 9.9f; }, 7));
  EXPECT_TRUE(RunUntil([&] { return node.LocalPosition().y < 0.1f; }, 7));
  EXPECT_TRUE(RunUntil([&] { return node.LocalScale().x > 1.08f; }, 2));
  EXPECT_EQ(node.LocalPosition().x, 0);
}

TEST_F(ScriptWidgetsTest, ALaterShowStopsTheBarButNotTheEarlierEnd) {
  canvas.Add<TaskHelper>();
  Node& node = Show(R"({"size": [400, 40], "Scrollbar": {"handle": "Fill", "size": 0}, "ProgressBarInvoker": {},
    "children": [{"name": "Fill", "Image": {}}, {"name": "value", "Text": {}}]})");
  auto& progress = node.Get<ProgressBarInvoker>();
  const auto& bar = node.Get<engine::Scrollbar>();
  // The bar is to reach size 1 in one second, so it stands at 0.5 after half of that.
  EXPECT_TRUE(progress.Show(Forever(), "loading", 1, 1, Says('1')));
  RunFor(0.5);
  EXPECT_NEAR(bar.Size(), 0.5f, 0.01);
  // A duration of 0 sets the bar at once and runs '2' first. The result is false because the
  // earlier show is still under way, and that show's '1' still comes when its second is up.
  EXPECT_FALSE(progress.Show(Forever(), "again", 0.2f, 0, Says('2')));
  RunFor(0.6);
  EXPECT_EQ(heard, "21");
  EXPECT_EQ(bar.Size(), 0.2f);
  EXPECT_EQ(node.Get<engine::Text>("value").GetText(), "again");
}

TEST_F(ScriptWidgetsTest, TheScreenFadesOutAndIn) {
  Node& node = Show(R"({"anchor": "fill", "Image": {}, "FadeHelper": {}})");
  FadeHelper::GetInstance()->FadeOut(Forever(), Says('o'));
  RunFor(1);
  EXPECT_NEAR(node.Get<Image>().color.a, 0.5f, 0.01);
  RunFor(1.1);
  // A finished fade-out switches the node off, so GetInstance must still find the helper on an
  // inactive node.
  EXPECT_FALSE(node.IsActive());
  FadeHelper::GetInstance()->FadeIn(Forever(), Says('i'));
  RunFor(2.1);
  EXPECT_TRUE(node.IsActive());
  // FadeIn ends with the image opaque.
  EXPECT_EQ(node.Get<Image>().color.a, 1);
  EXPECT_EQ(heard, "oi");
}

TEST_F(ScriptWidgetsTest, TheTrialListScrollsToItsLastNumber) {
  const Node& node = Show(R"({"size": [200, 500], "ScrollView": {"content": "Viewport/Content"},
    "InfinityScrollView": {"prefab": "Cell"}, "TestScroll": {}, "children": [
      {"name": "Cell", "anchor": "top", "size": [200, 90], "children": [{"name": "Label", "Text": {}}]},
      {"name": "Viewport", "anchor": "fill", "children": [{"name": "Content", "anchor": "fill-top"}]}]})");
  RunFor(0.3);
  // Items count from 0 and labels from 1.
  EXPECT_EQ(node.Get<engine::Text>("Viewport/Content/item_32/Label").GetText(), "33");
}

TEST_F(ScriptWidgetsTest, TrialComponentsLogAndTheExperienceBarIsFound) {
  constexpr auto kSolid = R"({"name": "solid", "Test": {}, "TestClioder": {}, "ExpBarHelper": {},
    "CircleCollider": {"isTrigger": false, "touches": ["Default"]}, "children": [{"name": "Scrollbar", "Scrollbar": {}}]})";
  Node& first = Build(kSolid);
  // The second copy stands on the same spot, so both report the contact and each line is expected
  // twice.
  Build(kSolid);
  RunFor(0.05);
  first.SetPosition({9, 0, 0});
  RunFor(0.05);
  for (const char* line : {"123", "entersolid", "staysolid", "leave"}) EXPECT_EQ(log.Count(line), 2) << line;
  EXPECT_TRUE(first.Get<ExpBarHelper>().bar);
}

}  // namespace
