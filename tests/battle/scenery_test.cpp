#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite_renderer.h"
#include "run_test.h"

namespace {

using engine::Node;
using engine::Vec2;

class SceneryTest : public test::RunTest {
 protected:
  SceneryTest() { setup.size = {1680, 720}; }

  // Whether one of the tiles is drawn at that point of the screen.
  static bool Covers(const Node& tiles, Vec2 point) {
    for (const Node& tile : tiles.Children()) {
      const Vec2 offset = Vec2(engine::Camera::Main().WorldToScreen(tile.Position())) - point;
      const Vec2 reach = tile.Get<engine::SpriteRenderer>().size / 2.f + 0.1f;
      if (std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y) return true;
    }
    return false;
  }

  bool HasGap() const {
    for (const float x : {0, engine::Screen::Width()}) {
      if (!Covers(world->Get("Map"), {x, 0}) || !Covers(run->GetNode().Get("Map/1"), {x, 0})) return true;
      if (!Covers(world->Get("Map"), {x, 720}) || !Covers(run->GetNode().Get("Map/2"), {x, 720})) return true;
    }
    return false;
  }
};

TEST_F(SceneryTest, NoWalkAndNoDashOpensAGapOnAWideScreen) {
  StartEmptyRun();
  hero->Attribute.MoveSpeed = 400;
  const auto hasGap = [this] { return HasGap(); };
  for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, -1), Vec2(-1, 1), Vec2(0, 1), Vec2(1, -1)}) {
    SCOPED_TRACE(test::DegreesOf(direction));
    game->HoldStick(direction);
    ASSERT_FALSE(game->RunUntil(hasGap, 25));
    game->ReleaseStick();
    for (int dash = 0; dash < 20; ++dash) {
      hero->PlaySuperSkill(RowOf<PlanTable::SkillCategory>(18));
      ASSERT_FALSE(game->RunUntil(hasGap, 1));
    }
  }
}

TEST_F(SceneryTest, TheStripsSlideAtTheirOwnPaceAndTheCameraTrailsTheHero) {
  StartEmptyRun();
  Walk({1, 0}, 2);
  EXPECT_NEAR(run->GetNode().Get("Map/1/2").LocalPosition().x, -240, 5);
  EXPECT_NEAR(run->GetNode().Get("Map/2/2").LocalPosition().x, -120, 3);
  const Node& camera = engine::Camera::Main().GetNode();
  EXPECT_NEAR(PlaceOf(hero->GetNode()).x - PlaceOf(camera).x, 58, 4);
  LeaveRun();
  EXPECT_EQ(camera.Position(), engine::Vec3(0));
}

}  // namespace
