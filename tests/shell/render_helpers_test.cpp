/*
 * Checks the drawing helpers by what reaches the renderer: texture corners of the drawn quads for
 * a sprite sheet, and global shader values and keywords for character shading and weather. Scenes
 * are built from JSON, which needs the shell's components registered first, as the fixture's
 * constructor does.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/draw/shader_globals.h"
#include "shell/components.h"
#include "shell/render/ani_mesh_uv.h"
#include "shell/render/shader_properties.h"
#include "support/draw_test.h"

namespace {

using engine::Color;
using engine::Light;
using engine::Shaders;
using engine::Vec2;

// Alpha is not compared.
MATCHER_P3(IsColor, r, g, b, "") { return glm::distance(engine::Vec3(arg.r, arg.g, arg.b), {r, g, b}) < 1e-4f; }

class RenderHelpersTest : public test::DrawTest {
 protected:
  RenderHelpersTest() { shell::RegisterComponents(engine::Service<engine::ComponentRegistry>()); }

  AniMeshUV& Sheet() {
    engine::Node& node = Build(R"({"SpriteRenderer": {}, "AniMeshUV": {"Xcut": 4, "Ycut": 2}})");
    node.Get<engine::SpriteRenderer>().sprite = MakeSprite("sheet", 40, 20);
    return node.Get<AniMeshUV>();
  }

  // Which frame of the sheet each of the next pictures is drawn from.
  std::string DrawnFrames(int count) {
    std::string frames;
    while (count-- > 0) {
      // Starting inverted, least at 1 and most at 0, lets the first corner replace both.
      Vec2 least{1, 1}, most{0, 0};
      for (const engine::Vertex& corner : Draw().front().quads.front()) {
        least = glm::min(least, corner.uv);
        most = glm::max(most, corner.uv);
      }
      EXPECT_EQ(most - least, Vec2(0.25f, 0.5f));
      // Columns are 0.25 wide and rows 0.5 high, so a least corner of (0.5, 0.5) gives 2 + 4 =
      // frame 6.
      frames += std::to_string(std::lround(least.x * 4 + least.y * 8));
    }
    return frames;
  }
};

TEST_F(RenderHelpersTest, ASheetIsDrawnFrameByFrame) {
  engine::Time().scale = 1.25f;  // Clear of the rounding at exactly one step a frame.
  AniMeshUV& sheet = Sheet();
  sheet.StartTime = 0.05f;
  // The start time holds frame 0 for three pictures; then each picture moves one frame on, and 7
  // wraps to 0.
  EXPECT_EQ(DrawnFrames(12), "000123456701");

  sheet.AniSpeed = 2;
  sheet.SuiJi = true;
  const std::string random = DrawnFrames(200);
  EXPECT_EQ(std::set(random.begin(), random.end()).size(), 8u);
  sheet.GetNode().DestroyNow();

  AniMeshUV& once = Sheet();
  once.Loop = false;
  once.AniSpeed = 2;
  // At speed 2 a frame lasts two pictures, and without Loop the last one stays.
  EXPECT_EQ(DrawnFrames(20), "00011223344556677777");
}

TEST_F(RenderHelpersTest, CharacterShadingFollowsTheLights) {
  Light::Ambient() = {0, 0.2f, 0.1f, 1};
  engine::Node& scene = Build(R"({"children": [
    {"name": "Shading", "GlobalShaderProperty": {}},
    {"name": "Lamp", "Light": {"type": "Point"}},
    {"name": "Cheap", "Light": {"renderMode": "ForceVertex"}},
    {"name": "Sun", "active": false, "Light": {"color": "#FF00FF"}}]})");
  const auto published = [](std::string_view name) { return Shaders().Find<Color>(name); };
  // The values fit dividing by the largest channel and mapping 0..1 onto 0.375..0.75: 0.1 / 0.2 =
  // 0.5 gives 0.5625.
  EXPECT_THAT(published("_QXCharAmbient"), testing::Optional(IsColor(0.375f, 0.75f, 0.5625f)));

  scene.Get("Sun").SetActive(true);
  RunFrames();
  EXPECT_FALSE(published("_QXCharLight"));
  // Neither the point light nor the ForceVertex one was published, and the late Sun is picked up
  // only once the shading component is switched off and on.
  for (const bool shown : {false, true}) scene.Get("Shading").SetActive(shown);
  EXPECT_THAT(published("_QXCharLight"), testing::Optional(IsColor(0.75f, 0.375f, 0.75f)));

  scene.Get<Light>("Sun").intensity = 8;
  Light::Ambient() = engine::kBlack;
  RunFrames();
  EXPECT_THAT(published("_QXCharLight"), testing::Optional(IsColor(1.5f, 0.75f, 1.5f)));
  // Black has no largest channel to divide by; the expected result is an even 0.75.
  EXPECT_THAT(published("_QXCharAmbient"), testing::Optional(IsColor(0.75f, 0.75f, 0.75f)));
}

TEST_F(RenderHelpersTest, SnowStaysPublishedAfterItsComponent) {
  Shaders().SetKeyword("WEATHER_RAIN", true);
  engine::Node& node = Build(R"({"WeatherProperty": {}})");
  const auto terrain = node.Get<WeatherProperty>().SnowTerrain[2] = MakeSprite("drift", 1, 1);
  node.Destroy();
  RunFrames();
  // Snow outlives the destroyed component and has switched the rain keyword off.
  EXPECT_TRUE(Shaders().IsKeywordEnabled("WEATHER_SNOW"));
  EXPECT_FALSE(Shaders().IsKeywordEnabled("WEATHER_RAIN"));
  EXPECT_TRUE(Shaders().Find<engine::Ref<engine::Sprite>>("_QXSnowTerrain2") == terrain);
  EXPECT_EQ(Shaders().Find<engine::Vec4>("_QXSnowParams"), engine::Vec4(15, -7.5f, 0, 0));
}

}  // namespace
