/*
 * Builds small node trees from JSON under the fixture's canvas and checks two results: the node
 * that HitTest finds at a point and the batches of quads that Draw returns. Some tests read both,
 * since masks and disabled canvases hide a thing from the pointer as well as from the picture,
 * while a group's alpha does not. Later siblings lie over earlier ones, and the number of batches
 * serves as evidence of what was drawn and in what order.
 */
#include "engine/ui/canvas.h"

#include "engine/draw/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "support/draw_test.h"

namespace engine {
namespace {

class CanvasTest : public test::DrawTest {
 protected:
  // What is hit at a point measured from the middle of the screen.
  static std::string Hit(float x, float y) {
    // The middle of the 1280 by 720 screen is (640, 360) in screen units, so it is added to the
    // offset. A miss gives null, which becomes an empty name.
    const Graphic* graphic = HitTest(Vec2(640, 360) + Vec2(x, y));
    return graphic ? graphic->GetNode().name : "";
  }
};

// Turned by 90 degrees, the 300 by 20 image reaches 150 up, so (0, 140) hits it. A clear image is
// still a target, but one scaled to nothing, an inactive one and a text with raycastTarget off are
// passed over, though they lie in front.
TEST_F(CanvasTest, TheHitTestFindsTheFrontmostTargetWhereverTheCameraIs) {
  Build(R"({"name": "Back", "size": [400, 400], "Image": {}, "children": [
    {"name": "Turned", "size": [300, 20], "rotation": 90, "Image": {}},
    {"name": "Clear", "size": [50, 50], "Image": {"color": "#00000000"}},
    {"name": "Flat", "size": [400, 400], "scale": 0, "Image": {}},
    {"name": "Hidden", "size": [400, 400], "active": false, "Image": {}},
    {"name": "Caption", "size": [400, 400], "Text": {"raycastTarget": false}}]})",
        &canvas);
  camera.SetPosition({30, -7, 0});
  EXPECT_EQ(Hit(0, 0), "Clear");
  EXPECT_EQ(Hit(0, 140), "Turned");
  EXPECT_EQ(Hit(140, 0), "Back");
  EXPECT_EQ(Hit(210, 0), "");
}

// The height is 720 units until the width would fall below 960; then the width stays at 960 and
// the height grows. For 1280x1024 a unit is 1280 / 960 = 1.333 pixels, so the height is 1024 /
// 1.333 = 768. Heights come out whole: 1706.67 becomes 1707.
TEST_F(CanvasTest, ANarrowWindowKeepsTheWidthThatPagesNeedAndGrowsInHeight) {
  // Display pixels, and the screen that the canvas then covers, in units.
  const std::pair<Vec2, Vec2> kCases[] = {
      {{1280, 720}, {1280, 720}}, {{2560, 1440}, {1280, 720}}, {{1600, 720}, {1600, 720}},
      {{1024, 768}, {960, 720}},  {{1280, 1024}, {960, 768}},  {{900, 720}, {960, 768}},
      {{720, 1280}, {960, 1707}}, {{1080, 1080}, {960, 960}},  {{640, 1280}, {960, 1920}},
  };
  for (const auto& [pixels, units] : kCases) {
    SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
    Screen::Fit(pixels);
    RunFrames();
    EXPECT_EQ(canvas.GetRect().Size(), units);
    EXPECT_FLOAT_EQ(Screen::PixelsPerUnit() * units.x, pixels.x);
    // A screen unit stays the same share of a world unit, so world distances in screen units hold at any shape.
    EXPECT_FLOAT_EQ(1 / canvas.LocalScale().x, 72);
  }
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndDecideOnInputApartFromIt) {
  Node& outer = Build(R"({"CanvasGroup": {"alpha": 0.5}, "children": [
    {"name": "Inner", "CanvasGroup": {"alpha": 0.5}, "Image": {}}]})",
                      &canvas);
  auto& group = outer.Get<CanvasGroup>();
  // Nested groups multiply: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
  EXPECT_EQ(Draw()[0].quads[0][0].color.a, 64);

  group.alpha = 0;
  EXPECT_TRUE(Draw().empty());
  // At alpha 0 nothing is drawn, yet the image still takes the pointer. Only blocksInput on the
  // outer group lets it through, even for a child with a group of its own.
  EXPECT_EQ(Hit(0, 0), "Inner");
  group.blocksInput = false;
  EXPECT_EQ(Hit(0, 0), "");

  group.interactable = false;
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(outer.Get("Inner")));
}

// The outer mask spans x from -100 to 100 and the inner one from 0 to 200, so just 0 to 100 is
// left. Points at -50 and 150 each lie in one mask but not in both.
TEST_F(CanvasTest, NestedMasksClipThePictureAndTheHitTestAlike) {
  Build(R"({"size": [200, 200], "RectMask": {}, "children": [
    {"size": [200, 200], "position": [100, 0], "RectMask": {}, "children": [
      {"name": "Content", "size": [1000, 1000], "Image": {}},
      {"name": "Outside", "position": [300, 0], "size": [50, 50], "Image": {}}]}]})",
        &canvas);
  EXPECT_EQ(Hit(50, 0), "Content");
  EXPECT_EQ(Hit(-50, 0), "");
  EXPECT_EQ(Hit(150, 0), "");

  const auto batches = Draw();
  ASSERT_EQ(batches.size(), 1u);
  // "Outside" lies wholly beyond the clip, so it adds no quad.
  EXPECT_EQ(batches[0].quads.size(), 1u);
  EXPECT_EQ(glm::round(batches[0].clip.min), Vec2(640, 260));
  EXPECT_EQ(glm::round(batches[0].clip.max), Vec2(740, 460));
}

TEST_F(CanvasTest, ANestedCanvasCanJumpTheOrderAndIsHiddenWithAnyCanvasAboveIt) {
  Node& popup = Build(R"({"Canvas": {}, "children": [
    {"name": "Raised", "Canvas": {"overrideSorting": true, "layer": "Popups"}, "Image": {}}]})",
                      &canvas);
  Build(R"({"name": "Later", "Image": {"color": "#000000"}})", &canvas);
  EXPECT_EQ(Hit(0, 0), "Raised");
  // The last quad is the topmost, and its red of 255 is the white popup rather than the black
  // "Later", though that was built afterwards.
  EXPECT_EQ(Draw()[0].quads.back()[0].color.r, 255);

  popup.Get<Canvas>().SetEnabled(false);
  // Turning off the upper canvas leaves the nested node active; it is hidden all the same, despite
  // its own sorting.
  EXPECT_TRUE(popup.Get("Raised").IsActive());
  EXPECT_EQ(Hit(0, 0), "Later");
  EXPECT_EQ(Draw()[0].quads.size(), 1u);
}

TEST_F(CanvasTest, OnlyAnOpaquePageOverTheWholeScreenDropsWhatIsUnderIt) {
  // A sprite of its own keeps this image out of the page's batch, so a count of 2 means it was
  // drawn and 1 that it was dropped.
  Build(R"({"size": [50, 50], "Image": {}})", &canvas).Get<Image>().sprite = MakeSprite("under", 1, 1);
  const std::pair<const char*, std::size_t> kCases[] = {
      {R"({"anchor": "fill", "Image": {}})", 1},
      {R"({"anchor": "fill", "Image": {"color": "#FFFFFFF0"}})", 2},
      {R"({"anchor": "fill", "Image": {"mode": "Filled", "fillAmount": 0.5}})", 2},
      {R"({"anchor": "fill", "rotation": 20, "Image": {}})", 2},
      {R"({"size": [1270, 720], "Image": {}})", 2}};
  for (const auto& [text, batches] : kCases) {
    Node& page = Build(text, &canvas);
    EXPECT_EQ(Draw().size(), batches) << text;
    page.DestroyNow();
  }
}

TEST_F(CanvasTest, RowsShareBatchesUnlessTheyOverlap) {
  Sprite& icon = MakeSprite("icon", 8, 8);
  const auto batchesOfRows = [&](int spacing) {
    Node& list = Node::Create("List", &canvas);
    for (int row = 0; row < 5; ++row) {
      Node& slot = Build(R"({"size": [50, 50], "Image": {}, "children": [{"size": [40, 40], "Image": {}}]})", &list);
      slot.SetLocalPosition({0, row * spacing, 0});
      slot.Child(0).Get<Image>().sprite = icon;
    }
    const std::size_t count = Draw().size();
    list.DestroyNow();
    return count;
  };
  EXPECT_EQ(batchesOfRows(60), 2u);
  // At a spacing of 10 each slot covers part of the icons before it and has to be drawn after
  // them, so 5 rows need 5 * 2 batches. At 60 nothing overlaps between rows, and the slots form
  // one batch and the icons another.
  EXPECT_EQ(batchesOfRows(10), 10u);
}

}  // namespace
}  // namespace engine
