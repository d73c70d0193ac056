/*
 * Runs the scene, UI, tween and input helpers on small node trees built from JSON text. A typical
 * test calls a helper, sends pointer input or lets time pass, and then compares node state or a
 * string to which callbacks have added letters. Such a string shows both which callbacks ran and
 * in what order.
 */
#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/extras/tile_map.h"
#include "engine/input/pointers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/utils/nodes.h"
#include "foundation/utils/parse.h"
#include "foundation/utils/positions.h"
#include "foundation/utils/tweens.h"
#include "foundation/utils/ui.h"
#include "platform/system/desktop_device.h"
#include "support/input_test.h"

namespace UtilsExtend {
namespace {

using engine::Node;
using engine::PointerEventType;
using engine::Vec2;
using engine::Vec3;
using SceneHelpersTest = test::InputTest;

TEST_F(SceneHelpersTest, AnEventBindingReplacesOnlyItsOwnKind) {
  Node& node = Show(R"({"size": 100, "Image": {}})");
  std::string heard;
  OnEvent(node, node, PointerEventType::Down, [&](auto&) { heard += "old"; });
  OnEvent(node, node, PointerEventType::Up, [&](auto&) { heard += "u"; });
  OnEvent(node, node, PointerEventType::Down, [&](auto&) { heard += "d"; });
  // This tap adds "du", since the second Down binding has replaced the first and left Up alone.
  // The next adds just "u", and the last adds nothing because EventCancel without a kind has
  // removed the rest.
  Tap({0, 0});
  EventCancel(node, PointerEventType::Down);
  Tap({0, 0});
  EventCancel(node, false);
  Tap({0, 0});
  EXPECT_EQ(heard, "duu");
}

TEST_F(SceneHelpersTest, WalksReportDescendantsFirstAndStopByLevel) {
  Show(R"({"name": "R", "children": [{"name": "A", "children": [{"name": "1"}, {"name": "2"}]}, {"name": "B"}]})");
  // Neither name of this second tree may turn up in the result, so the walk over the roots has to
  // end before it.
  Build(R"({"name": "AfterTheChildlessCamera", "children": [{"name": "never"}]})");
  std::string seen;
  GetAllChildInScene([&](Node& node) {
    seen += node.name;
    // False ends just the level it was given on: after 1 its sibling 2 is skipped, yet the parent
    // A and then B and R are still reported.
    return node.name != "1";
  });
  EXPECT_EQ(seen, "1ABR");
}

TEST_F(SceneHelpersTest, AListReusesItsChildrenAndHidesTheRest) {
  Node& list = Show(R"({"children": [{"name": "first"}]})");
  const auto fill = [&](int count) {
    // The helper returns the index to go on with, and the loop ends because that value grows.
    for (int index = 0; index < count;) index = ReloadViewListWithOldChild(list, index);
    std::string shown;
    for (const Node& item : list.Children()) shown += item.IsActive() ? '+' : '-';
    return shown;
  };
  EXPECT_EQ(fill(3), "+++");
  // Surplus items are switched off and not destroyed, so the list keeps three children, and the
  // next fill has to create just one.
  EXPECT_EQ(fill(1), "+--");
  EXPECT_EQ(fill(4), "++++");
}

TEST_F(SceneHelpersTest, TweensEndExactlyOnTheirValues) {
  Node& node = Show(R"({"size": 200, "ScrollView": {"content": "content"}, "children": [
    {"name": "content", "anchor": "fill-top", "size": [0, 1000]},
    {"name": "gold", "Text": {"text": "1,200"}}, {"name": "rate", "Text": {"text": "1.5"}}, {"name": "ball"},
    {"name": "bar", "Image": {"mode": "Filled"}, "Scrollbar": {"target": ".", "size": 0.5}}]})");
  auto& gold = node.Get<engine::Text>("gold");
  // This is 2^53 + 1, which a double cannot hold. The tween must therefore end on the integer
  // itself and not on an interpolated value.
  NumTo(gold, std::int64_t{9'007'199'254'740'993}, 1);
  NumTo(node.Get<engine::Text>("rate"), 0.1f, 1);
  // The content is 1000 high in a view of 200, which leaves 800 to scroll; a quarter of that is
  // the 200 expected below.
  ScrollToY(node.Get<engine::ScrollView>(), 0.25f, 1);
  SizeTo(node.Get<engine::Scrollbar>("bar"), 0.3f, 1);
  DoParabola(node.Get("ball"), {2, 0, 0}, 1, 3, engine::Ease::Linear);
  RunFor(0.5);
  // Half of the linear second has passed, so the ball is at the top of its arc, at the full height
  // of 3.
  EXPECT_NEAR(node.Get("ball").Position().y, 3, 0.01);
  RunFor(0.6);

  EXPECT_EQ(gold.GetText(), "9,007,199,254,740,993");
  EXPECT_EQ(node.Get<engine::Text>("rate").GetText(), "0.1");
  EXPECT_NEAR(node.Get("content").GetRect().AnchoredPosition().y, 200, 0.01);
  EXPECT_EQ(node.Get<engine::Image>("bar").fillAmount, 0.3f);
  // The tween drives the fill of the image on the same node, and the scrollbar's own size goes
  // from 0.5 to 1.
  EXPECT_EQ(node.Get<engine::Scrollbar>("bar").Size(), 1);
  EXPECT_NEAR(node.Get("ball").Position().x, 2, 1e-5);
  // NumTo reads its starting number from the label, so text that is no number throws at the call,
  // before a frame has run.
  gold.SetText("");
  EXPECT_THROW(NumTo(gold, 1.0, 1), FormatError);
}

TEST_F(SceneHelpersTest, FillAmountCutsTheWidthButNeverToNothing) {
  engine::Sprite sprite("bar");
  sprite.size = {200, 50};
  auto& renderer = Node::Create("bar").Add<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  // A full sprite is drawn 2 wide and 0.5 high. The cases run in turn on one renderer, so the
  // share must apply to the sprite's own width: after 1e-7, a share of 3 still gives 2. Shares
  // above one are capped.
  for (const auto& [share, width] : {std::pair{0.5f, 1.f}, {0.f, 1e-7f}, {3.f, 2.f}}) {
    FillAmount(renderer, share);
    EXPECT_EQ(renderer.DrawnSize(), Vec2(width, 0.5f));
  }
}

TEST_F(SceneHelpersTest, AClipEventReplacesOneAtTheSameTime) {
  engine::AnimationClip clip;
  clip.seconds = 2;
  // With no events on the clip yet, the call reports false.
  EXPECT_FALSE(AddClipsEvent(clip, "Hit", 0.5f));
  clip.events = {{1, "Old"}};
  // The time is a share of the clip's length: 0.5 of 2 seconds is 1, where Old already sits and is
  // replaced.
  AddClipsEvent(clip, "Hit", 0.5f);
  AddClipsEvent(clip, "End", 1);
  EXPECT_EQ(clip.events, (std::vector<engine::AnimationEvent>{{1, "Hit"}, {2, "End"}}));
}

TEST_F(SceneHelpersTest, ARayFollowsThePlatformsPointerAndStopsAtTheNearestBox) {
  // The wall's box reaches from z 4 to z 6. The crate's position is relative to the wall, which
  // puts it at (2, 0, 2), in front of part of it.
  Node& wall = Build(R"({"tag": "Wall", "position": [1, 0, 5], "SolidBox": {"size": [4, 4, 2]},
    "children": [{"tag": "Crate", "position": [1, 0, -3], "SolidBox": {}}]})");
  Node& marker = Node::Create("marker");
  auto& device = engine::Provide<engine::Device>(std::make_unique<platform::DesktopDevice>(engine::ApplicationFacts{}));
  // The mouse rests over the crate and finger 1 presses on the bare wall, so the two pointers give
  // different hits.
  MoveTo({144, 0});
  Press({72, 0}, 1);
  ObjCastRayPosition(marker, wall.tag);
  // On the desktop the ray follows the mouse. The crate is hit first and has another tag, so the
  // marker is not moved to the wall behind it.
  EXPECT_EQ(marker.Position(), Vec3(0, 0, 0));

  EXPECT_NEAR(CurClickPosition(canvas, true).x, 72, 0.01);
  // The device is a shared service, so changing its facts here switches the next ray to the
  // finger. The marker then lands on the wall's front at z 4, raised by 0.1.
  device.facts.platform = engine::Platform::Android;
  ObjCastRayPosition(marker, wall.tag);
  EXPECT_LT(glm::distance(marker.Position(), Vec3(1, 0.1f, 4)), 1e-4);

  EXPECT_TRUE(CheckIsInCarmera(marker));
  marker.SetPosition({0, 5, 0});
  EXPECT_FALSE(CheckIsInCarmera(marker));
}

TEST_F(SceneHelpersTest, ReadsParticleTimeAndTileCentres) {
  Node& node = Build(R"({"position": [10, 0], "TileMap": {"cellSize": [2, 2, 0]},
    "children": [{"active": false, "ParticleSystem": {}}, {"ParticleSystem": {}}]})");
  EXPECT_EQ(GetParticleSystemPlayLongMills(node), 1000);
  RunFor(0.5);
  // The value counts down as the particles play: 1000 at first, about 500 after half a second. The
  // tolerance allows for whole frames.
  EXPECT_NEAR(static_cast<double>(GetParticleSystemPlayLongMills(node)), 500, 20);
  // The centre is half a cell past the corner, counted from the node: x is 10 + 1.5 * 2 = 13 and y
  // is -0.5 * 2 = -1.
  EXPECT_EQ(GetCellCenterWorld(node.Get<engine::TileMap>(), 1, -1, 0), Vec3(13, -1, 0));
}

TEST_F(SceneHelpersTest, RangesAndPositionsAreMeasuredOnTheScreen) {
  Node& pair = Show(R"({"children": [{"name": "a", "size": [20, 30]}, {"name": "b", "size": [40, 50]}]})");
  Node& b = pair.Get("b");
  for (const auto& [distance, isInRange] : {std::pair{49.f, true}, {51.f, false}}) {
    b.SetLocalPosition({distance, 0, 0});
    EXPECT_EQ(CheckInRange(pair.Get("a").GetRect(), b.GetRect()), isInRange);
  }

  Node& frame = Build(R"({"position": [600, 300]})");
  // The loop above leaves b at 51, so its last case sets the position converted here.
  EXPECT_LT(glm::distance(Vec2(ObjPositonToUILocalPosition(b, frame)), Vec2(91, 60)), 0.01);
  // Without a frame node the result is simply the world position.
  EXPECT_LT(glm::distance(ObjPositonToUILocalPosition(b), b.Position()), 1e-4);
}

TEST_F(SceneHelpersTest, AClosedWindowLetsTapsThrough) {
  Node& under = Show(R"({"size": 100, "Image": {}, "Button": {}})");
  Node& window = Show(R"({"size": 100, "CanvasGroup": {}, "Image": {}, "Button": {}})");
  for (const bool isOpen : {true, false}) {
    // The tap is the same both times. It reaches the window while that is open and the node
    // beneath once it is closed, although the window is still there.
    UpdateDetailCanvasGroup(window.Get<engine::CanvasGroup>(), isOpen);
    RunFor(engine::Pointers::kSettleSeconds);  // Also what the window covered, once it has closed.
    Tap({0, 0});
    EXPECT_EQ(GetClickObj(), isOpen ? &window : &under);
  }
}

TEST_F(SceneHelpersTest, ATimerTweenEndsWithItsTarget) {
  std::string ended;
  Node& pair = Show(R"({"children": [{"name": "a", "Image": {}}, {"name": "b", "Image": {}}]})");
  for (Node& node : pair.Children()) {
    // The callbacks belong to the canvas, which outlives both nodes, so it is the tween's own
    // target that silences b. The name is copied because the node may be gone by the time it is
    // used.
    WaitForSeconds(node.Get<engine::Image>(), 1).OnComplete(canvas, [&ended, name = node.name] { ended += name; });
  }
  RunFor(0.9);
  pair.Get("b").Destroy();
  EXPECT_EQ(ended, "");
  RunFor(0.2);
  EXPECT_EQ(ended, "a");
}

TEST(AllSpriteTest, ThoseOfTheNameComeFirstAndEmptyEntriesFollow) {
  engine::SpriteAtlas atlas("icons");
  for (const char* name : {"a", "b"}) atlas.sprites.push_back(std::make_unique<engine::Sprite>(name));
  using Sprites = std::vector<engine::Ref<engine::Sprite>>;
  EXPECT_EQ(AllSprite(atlas), (Sprites{atlas.Find("a"), atlas.Find("b")}));
  // The list keeps one place for each sprite in the atlas; places without a match are left null at
  // the end.
  EXPECT_EQ(AllSprite(atlas, "b"), (Sprites{atlas.Find("b"), nullptr}));
}

}  // namespace
}  // namespace UtilsExtend
