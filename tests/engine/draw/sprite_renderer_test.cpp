/*
 * Draws sprites and canvases and inspects the batches of quads that result. Show gives each sprite
 * a mark as its red colour and DrawMarks reads the marks back batch by batch, so one nested list
 * states both the drawing order and the grouping. Watcher logs a plus or minus for each visibility
 * report, which come as frames run.
 */
#include "engine/draw/sprite_renderer.h"

#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/ui/image.h"
#include "support/draw_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Watcher final : public Component {
 public:
  void OnVisible() override { Note('+'); }
  void OnInvisible() override { Note('-'); }

  std::string news;
  std::function<void()> onNews;

 private:
  void Note(char sign) {
    news += sign;
    if (onNews) onNews();
  }
};

class SpriteRendererTest : public test::DrawTest {
 protected:
  // The mark comes back as the red of its quads.
  SpriteRenderer& Show(Sprite& sprite, Vec2 position, Sorting sorting = {}, int mark = 0) {
    auto& renderer = Node::Create("Sprite").Add<SpriteRenderer>();
    renderer.GetNode().SetPosition({position, 1});
    renderer.sprite = sprite;
    renderer.sorting = sorting;
    // Colours are fractions here and bytes in the quads, so a mark of 5 goes in as 5 / 255 and
    // comes back as 5.
    renderer.color.r = mark / 255.f;
    return renderer;
  }

  std::vector<std::vector<int>> DrawMarks() {
    std::vector<std::vector<int>> marks;
    for (const Batch& batch : Draw()) {
      marks.emplace_back();
      for (const Quad& quad : batch.quads) marks.back().push_back(quad[0].color.r);
    }
    return marks;
  }

  Sprite& a = MakeSprite("a", 100, 100);
  Sprite& b = MakeSprite("b", 100, 100);
};

TEST_F(SpriteRendererTest, SortsByLayerOrderTextureAndHeight) {
  Show(b, {0, 4}, {SortingLayer::Hero}, 7);
  Show(b, {0, -1}, {SortingLayer::Enemies}, 5);
  Node& walker = Show(a, {0, -2}, {SortingLayer::Enemies}, 3).GetNode();
  Show(b, {0, 3}, {SortingLayer::Enemies, 1}, 6);
  Show(b, {0, -0.99f}, {SortingLayer::Enemies}, 4);
  Show(a, {0, 2}, {SortingLayer::Enemies}, 2);
  Show(a, {0, -4}, {SortingLayer::Enemies, -1}, 1);
  // Marks count in the expected order: layer, then order, texture and height, the higher sprite
  // first. Mark 3 at -2 precedes mark 4 at -0.99 because texture outranks height, and a batch runs
  // on across orders and layers while the texture stays the same.
  EXPECT_THAT(DrawMarks(), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6, 7)));

  walker.SetPosition({0, 3, 1});
  EXPECT_THAT(DrawMarks()[0], ElementsAre(1, 3, 2));
  walker.Destroy();
  EXPECT_THAT(DrawMarks(), ElementsAre(ElementsAre(1, 2), ElementsAre(4, 5, 6, 7)));
}

TEST_F(SpriteRendererTest, WorldCanvasesAreSortedAmongTheSpritesAndShareABatch) {
  Show(a, {0, 0}, {SortingLayer::Parallax}, 3);
  Node& enemy = Show(a, {0, 0}, {SortingLayer::Enemies}, 1).GetNode();
  for (int i = 0; i < 2; ++i) {
    Build(R"({"size": [1, 1], "Canvas": {"mode": "World", "layer": "Numbers"}, "Image": {"color": "#020000"}})",
          &enemy);
  }
  Build(R"({"Image": {"color": "#040000"}})", &canvas).Get<Image>().sprite = b;
  // Both canvases draw between the enemy and the parallax sprite by their layer, though they are
  // the enemy's children. The screen canvas comes after everything in the world.
  EXPECT_THAT(DrawMarks(), ElementsAre(ElementsAre(1), ElementsAre(2, 2), ElementsAre(3), ElementsAre(4)));
}

TEST_F(SpriteRendererTest, CullsByItsEdgesAndReportsEachChangeOnce) {
  Node& node = Show(a, {9.5f, 0}).GetNode();  // The screen ends at 8.89, the sprite reaches 0.5 from its middle.
  const Watcher& watcher = node.Add<Watcher>();
  EXPECT_TRUE(Draw().empty());

  // The sprite's left edge is at 9.5 - 0.5 = 9, and the shift moves the screen's edge from 8.89 to
  // 9.09.
  camera.SetPosition({0.2f, 0, 0});
  RunFrames(2);
  EXPECT_EQ(Draw().size(), 1u);
  EXPECT_EQ(watcher.news, "+");

  node.Get<SpriteRenderer>().SetEnabled(false);
  EXPECT_TRUE(Draw().empty());
  node.Get<SpriteRenderer>().SetEnabled(true);
  // The return to view must be reported before the camera moves away, or the last plus and minus
  // would be missed.
  RunFrames();
  camera.SetPosition({0, 0, 0});
  RunFrames(2);
  EXPECT_EQ(watcher.news, "+-+-");
}

TEST_F(SpriteRendererTest, AVisibilityCallbackMayChangeOtherRenderers) {
  Watcher& first = Show(a, {0, 0}).GetNode().Add<Watcher>();
  Watcher& hidden = Show(a, {0, 0}).GetNode().Add<Watcher>();
  Node& destroyed = Show(a, {0, 0}).GetNode();
  // Changes the set of renderers in the middle of the reports: one yet to be told is hidden, one
  // is destroyed and one is added.
  first.onNews = [&] {
    hidden.GetNode().SetActive(false);
    destroyed.DestroyNow();
    Show(a, {0, 0}, {}, 9);
  };
  RunFrames();
  // A second report would reach for the node that is already destroyed.
  first.onNews = nullptr;
  EXPECT_EQ(hidden.news, "");
  EXPECT_THAT(DrawMarks(), ElementsAre(ElementsAre(0, 9)));
}

TEST_F(SpriteRendererTest, SizedModesKeepBordersAndCutTheLastTile) {
  a.border = {25, 25, 25, 25};
  SpriteRenderer& renderer = Show(a, {0, 0});
  const auto widths = [&](SpriteRenderer::Mode mode, Vec2 size) {
    renderer.mode = mode;
    renderer.size = size;
    std::vector<long> result;
    for (const Quad& quad : Draw()[0].quads) result.push_back(std::lround(quad[1].position.x - quad[0].position.x));
    return result;
  };
  // A unit is 100 sprite pixels but 72 on screen, so 25-pixel borders take 18 each and leave 108
  // of 144. The height of 1 is the sprite's own and stays one row. At 0.25 wide the borders share
  // the 18 pixels and the middle vanishes.
  EXPECT_THAT(widths(SpriteRenderer::Mode::Sliced, {2, 1}), ElementsAre(18, 108, 18));
  EXPECT_THAT(widths(SpriteRenderer::Mode::Sliced, {0.25f, 1}), ElementsAre(9, 9));
  EXPECT_THAT(widths(SpriteRenderer::Mode::Sliced, {0, 1}), ElementsAre());
  EXPECT_EQ(widths(SpriteRenderer::Mode::Sliced, {2, 2}).size(), 9u);
  // The 180 pixels hold two tiles of 72 and half of a third, whose texture is cut at 0.5 rather
  // than squeezed.
  EXPECT_THAT(widths(SpriteRenderer::Mode::Tiled, {2.5f, 1}), ElementsAre(72, 72, 36));
  EXPECT_FLOAT_EQ(Draw()[0].quads[2][1].uv.x, 0.5f);
}

TEST_F(SpriteRendererTest, TheCameraConvertsWithDepthInUnitsThatIgnoreTheWindowsSize) {
  camera.SetPosition({10, 20, -1});
  Screen::Fit({2880, 1440});
  const Camera& main = Camera::Main();
  // The window counts as 1440 by 720 units, 72 to a world unit: x is 720 + 1 * 72, y is 360 + 5 *
  // 72, and the depth is 1 - (-1).
  EXPECT_EQ(main.WorldToScreen({11, 25, 1}), Vec3(792, 720, 2));
  EXPECT_EQ(main.ScreenToWorld({792, 720, 2}), Vec3(11, 25, 1));
  EXPECT_EQ(main.WorldToViewport({0, 20, 1}), Vec3(0, 0.5f, 2));

  RunFrames();
  EXPECT_EQ(canvas.GetRect().Size(), Vec2(1440, 720));
  EXPECT_EQ(canvas.Position(), camera.Position());
  EXPECT_EQ(1 / canvas.LocalScale().x, 72);

  camera.DestroyNow();
  EXPECT_THROW(Camera::Main(), MissingObject);
}

TEST_F(SpriteRendererTest, AWindowPicksAPartAndCountlessTilesBecomeOneQuad) {
  SpriteRenderer& renderer = Show(a, {0, 0});
  renderer.window = {{0.5f, 0}, {1, 0.25f}};
  renderer.mode = SpriteRenderer::Mode::Tiled;
  // A tile of 100 pixels is now 1e-10 units wide, far too many to lay out one by one.
  renderer.pixelsPerUnit = 1e12f;
  const std::vector<Quad>& quads = Draw()[0].quads;
  ASSERT_EQ(quads.size(), 1u);
  // The quad's v runs against the window's y: 0 becomes 1 and 0.25 becomes 0.75.
  EXPECT_EQ(quads[0][0].uv, Vec2(0.5f, 1));
  EXPECT_EQ(quads[0][2].uv, Vec2(1, 0.75f));
}

}  // namespace
}  // namespace engine
