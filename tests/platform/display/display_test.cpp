/*
 * Builds small scenes from JSON, draws them on a headless display and checks pixels of the result,
 * so scaling, clipping, blending, text and PNG output need no window. A test sets up the scene and
 * the display's size, takes a picture with Shoot, and often compares the box that Where finds for
 * a colour. The WindowDisplayTest cases use neither the fixture nor a scene.
 */
#include <SDL_image.h>

#include "engine/core/owned.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/display/headless_display.h"
#include "platform/display/true_type_font.h"
#include "platform/display/window_display.h"
#include "support/draw_test.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using engine::Image;
using engine::PackedColor;

constexpr PackedColor kBlack{0, 0, 0, 255};
constexpr PackedColor kRed{255, 0, 0, 255};
constexpr PackedColor kWhite{255, 255, 255, 255};

class DisplayTest : public test::DrawTest {
 protected:
  DisplayTest() { engine::Provide<engine::Font>(std::make_unique<TrueTypeFont>()); }

  Picture Shoot() {
    RunFrames();
    return display.Capture();
  }

  // The box around the pixels of one colour.
  static engine::Rect Where(const Picture& picture, PackedColor color) {
    // Empty until the first match, so that the box grows from a real pixel and not from the
    // origin. A colour that is nowhere gives an empty box. Matching is exact, so blended edge
    // pixels do not count.
    std::optional<engine::Rect> box;
    for (int y = 0; y < picture.Size().y; ++y) {
      for (int x = 0; x < picture.Size().x; ++x) {
        const engine::Rect pixel{{x, y}, {x + 1, y + 1}};
        if (picture.At(x, y) == color) box = engine::Union(box.value_or(pixel), pixel);
      }
    }
    return box.value_or(engine::Rect{});
  }

  HeadlessDisplay& display = engine::Provide<engine::Display>(std::make_unique<HeadlessDisplay>());
};

TEST_F(DisplayTest, BlendsEachPixelOnceWithinItsClipAtAnySize) {
  Build(R"({"anchor": "bottom-left", "size": [100, 50], "RectMask": {}, "children": [
    {"size": [200, 200], "Image": {"color": "#FF000080"}}]})",
        &canvas);
  display.size = {1920, 1440};
  const Picture picture = Shoot();
  // Red at alpha 128 over black gives 128. If two triangles of a quad both covered a pixel, the
  // second blend would raise it to about 192.
  constexpr PackedColor kHalfRed{128, 0, 0, 255};
  // The scale is 1440 / 720 = 2, so the mask of 100 by 50 becomes 200 by 100 pixels, with its top
  // at 1440 - 100 = 1340.
  EXPECT_EQ(Where(picture, kHalfRed), (engine::Rect{{0, 1340}, {200, 1440}}));
  // The box only bounds the colour, so one row across the mask is read pixel by pixel to find a
  // seam inside it.
  for (int x = 0; x < 200; ++x) ASSERT_EQ(picture.At(x, 1400), kHalfRed) << "a seam at " << x;
}

TEST_F(DisplayTest, ATallWindowShowsTheWholeWidthOfTheScreen) {
  Build(R"({"anchor": "top-left", "size": [100, 100], "Image": {"color": "#FF0000"}})", &canvas);
  Build(R"({"anchor": "bottom-right", "size": [100, 100], "Image": {}})", &canvas);
  display.size = {720, 1280};
  const Picture picture = Shoot();
  // 100 units take 75 pixels, so the 720 pixels of width show 960 units. Scaling by height alone,
  // 1280 / 720, would leave only 405.
  EXPECT_EQ(Where(picture, kRed), (engine::Rect{{0, 0}, {75, 75}}));
  EXPECT_EQ(Where(picture, kWhite), (engine::Rect{{645, 1205}, {720, 1280}}));
}

TEST_F(DisplayTest, SpritesStandUprightAndAreFiltered) {
  Build(R"({"anchor": "fill", "Image": {}})", &canvas);
  auto& image = Build(R"({"size": [100, 100], "Image": {}})", &canvas).Get<Image>();
  image.sprite = MakeSprite("red over clear", 1, 2, {255, 0, 0, 255, 255, 0, 0, 0});
  const Picture picture = Shoot();
  EXPECT_EQ(picture.At(640, 320), kRed);
  EXPECT_EQ(picture.At(640, 400), kWhite);
  // The middle lies halfway between the opaque and the clear texel, so half of the white behind
  // shows: red stays 255 and green comes near 255 / 2.
  EXPECT_EQ(picture.At(640, 360).r, 255);
  EXPECT_NEAR(picture.At(640, 360).g, 128, 5);
}

TEST_F(DisplayTest, FilledImagesShowTheirShare) {
  auto& image =
      Build(R"({"anchor": "top-left", "size": [100, 100], "Image": {"mode": "Filled", "fillAmount": 0.25}})", &canvas)
          .Get<Image>();
  // A quarter of 100 is a strip of 25 for the straight fills. The turning fills start at the top
  // centre, so a quarter turn covers the upper right or upper left square of 50.
  const std::pair<Image::Fill, engine::Rect> cases[] = {
      {Image::Fill::FromLeft, {{0, 0}, {25, 100}}},     {Image::Fill::FromRight, {{75, 0}, {100, 100}}},
      {Image::Fill::FromBottom, {{0, 75}, {100, 100}}}, {Image::Fill::FromTop, {{0, 0}, {100, 25}}},
      {Image::Fill::Clockwise, {{50, 0}, {100, 50}}},   {Image::Fill::CounterClockwise, {{0, 0}, {50, 50}}},
  };
  for (const auto& [fill, shown] : cases) {
    image.fill = fill;
    EXPECT_EQ(Where(Shoot(), kWhite), shown) << static_cast<int>(fill);
  }
}

TEST_F(DisplayTest, TextIsCentredOutlinedAndRedrawnAfterTheGlyphCacheStartsAfresh) {
  auto& text = Build(R"({"Text": {"text": "一", "size": 60, "outline": 3, "outlineColor": "#FF0000"}})", &canvas)
                   .Get<engine::Text>();
  Shoot();
  text.SetText("国");  // A new glyph on a page that the display has already taken.
  const Picture picture = Shoot();
  const engine::Rect ink = Where(picture, kWhite);
  EXPECT_NEAR(ink.Center().x, 640, 2);
  EXPECT_NEAR(ink.Center().y, 360, 3);
  EXPECT_NEAR(ink.Size().y, 54, 4);
  EXPECT_NEAR(Where(picture, kRed).Size().x, ink.Size().x + 6, 1);

  auto& glyphs = engine::Service<engine::GlyphCache>();
  // Sixty large glyphs make the cache start again, so the text's own glyph must be made anew for
  // the next picture. The edition checked below proves that this happened.
  for (char32_t character = U'国'; character < U'国' + 60; ++character) glyphs.Get(character, 300, 0);
  EXPECT_EQ(Where(Shoot(), kWhite), ink);
  EXPECT_EQ(glyphs.Edition(), 1);
}

TEST_F(DisplayTest, WritesAPngOrSaysWhyNot) {
  Build(R"({"anchor": "top-left", "size": [1, 1], "Image": {"color": "#FF0000"}})", &canvas);
  const test::TempFolder folder;
  const std::string path = folder.Path() / "shot.png";
  Shoot().SavePng(path);

  const engine::Owned<SDL_Surface, SDL_FreeSurface> loaded(IMG_Load(path.c_str()));
  // The pixels can be read as PackedColor below only if they are four bytes in RGBA order, so the
  // test stops here otherwise.
  ASSERT_TRUE(loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(glm::ivec2(loaded->w, loaded->h), display.size);
  EXPECT_EQ(static_cast<const PackedColor*>(loaded->pixels)[0], kRed);
  EXPECT_EQ(static_cast<const PackedColor*>(loaded->pixels)[1], kBlack);

  EXPECT_THROW(Shoot().SavePng(folder.Path() / "missing/shot.png"), engine::DisplayError);
  EXPECT_THROW(TrueTypeFont{path}, engine::DisplayError);
}

TEST(WindowDisplayTest, WithoutADisplayThrowsATypedError) {
  // Names a video driver that SDL does not have, at a priority that beats the environment
  // variable. The reset below gives later tests the usual choice back.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "none", SDL_HINT_OVERRIDE);
  EXPECT_THROW(WindowDisplay(), engine::DisplayError);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

// The failure box shows its text as it is given, so it is given it in lines that fit.
TEST(WindowDisplayTest, BreaksTheBoxsTextAtASpaceElseAfterASlashElseBetweenAnyCharacters) {
  const struct {
    std::string_view text;
    std::string_view lines;
  } kCases[] = {
      {"fits as it is", "fits as it is"},
      {"cannot open /home/player/saves: Not a directory", "cannot open\n/home/player/\nsaves: Not a\ndirectory"},
      {"/a-long-folder/another-one/file", "/a-long-folder/\nanother-one/file"},
      {"a-name-without-anywhere-to-break", "a-name-without-a\nnywhere-to-break"},
      {"已在运行的游戏占用了存档文件夹", "已在运行的游戏占用了存档文件夹"},
      {"占用了/存档文件夹/以及其余的一切和更多的东西", "占用了/存档文件夹/\n以及其余的一切和更多的东西"},
      {"a line\nof its own  and  more", "a line\nof its own  and\nmore"},
  };
  for (const auto& [text, lines] : kCases) {
    // The limit of 16 counts characters, not bytes: 15 Chinese characters of 45 bytes stay on one
    // line. Spaces at a break are dropped, a slash stays at the end of its line, and a newline in
    // the text starts the count again.
    EXPECT_EQ(BreakLines(text, 16), lines) << text;
  }
}

}  // namespace
}  // namespace platform
