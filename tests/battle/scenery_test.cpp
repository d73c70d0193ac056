#include <algorithm>

#include "battle/scenery/space_map_move.h"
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
      const float top = engine::Screen::Height();
      if (!Covers(world->Get("Map"), {x, top}) || !Covers(run->GetNode().Get("Map/2"), {x, top})) return true;
    }
    return false;
  }

  // The names of the ground tiles row by row from the top, as "123/456/789"; or "no grid" when they have left their
  // places a tile apart.
  std::string GroundOrder() const {
    std::vector<const Node*> tiles;
    for (const Node& tile : world->Get("Map").Children()) tiles.push_back(&tile);
    std::ranges::sort(tiles, {},
                      [](const Node* tile) { return std::pair(-tile->LocalPosition().y, tile->LocalPosition().x); });
    std::string order;
    for (int i = 0; i < 9; ++i) {
      const Vec2 place = Vec2(tiles[0]->LocalPosition()) + Vec2(i % 3, -(i / 3)) * kTile;
      if (glm::distance(Vec2(tiles[i]->LocalPosition()), place) > 1) return "no grid";
      order += (i > 0 && i % 3 == 0 ? "/" : "") + tiles[i]->name;
    }
    return order;
  }

  // Walks and dashes every way, and stops at the first gap at a corner of the screen.
  void ExpectNoGap() {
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

  static constexpr float kTile = 3072;  // Between neighbouring ground tiles, in screen units.
};

class TallScenery : public SceneryTest {
 protected:
  TallScenery() { setup.size = {720, 1280}; }
};

TEST_F(SceneryTest, NoWalkAndNoDashOpensAGapOnAWideScreen) { ExpectNoGap(); }

TEST_F(TallScenery, NoWalkAndNoDashOpensAGapInATallWindow) {
  ASSERT_GT(engine::Screen::Height(), engine::Screen::kDesignHeight);
  ExpectNoGap();
}

// From the middle of the centre tile, each step of a tile crosses one edge, and the line left behind goes ahead.
TEST_F(SceneryTest, TheGroundWrapsALineForEachTileWalkedAndUnwrapsOnTheWayBack) {
  StartEmptyRun();
  hero->Attribute.MoveSpeed = kTile;
  hero->Attribute.MoveSpeedCoefficient = 0;
  Walk({1, 0}, 0.5);
  Walk({0, 1}, 0.5);
  ASSERT_THAT(PlaceOf(hero->GetNode()), test::IsNear(kTile / 2, kTile / 2, 60));

  struct Step {
    Vec2 direction;
    std::string order;
  };
  const Step steps[] = {
      {{1, 0}, "231/564/897"},  {{1, 0}, "312/645/978"},  {{-1, 0}, "231/564/897"}, {{-1, 0}, "123/456/789"},
      {{0, 1}, "789/123/456"},  {{0, 1}, "456/789/123"},  {{0, -1}, "789/123/456"}, {{0, -1}, "123/456/789"},
      {{-1, 0}, "312/645/978"}, {{0, -1}, "645/978/312"}, {{1, 0}, "456/789/123"},  {{0, 1}, "123/456/789"},
  };
  EXPECT_EQ(GroundOrder(), "123/456/789");
  for (const Step& step : steps) {
    SCOPED_TRACE(test::DegreesOf(step.direction));
    Walk(step.direction, 1);
    ASSERT_EQ(GroundOrder(), step.order);
  }
}

// Each move of the ground wraps one line at most, a column before a row.
TEST_F(SceneryTest, AStepAcrossACornerOfTheCentreTileWrapsItsColumnAndThenItsRow) {
  struct Case {
    Vec2 tiles;  // Where the hero is from the centre tile's position, in tiles.
    std::string afterColumn;
    std::string afterRow;
  };
  const Case cases[] = {
      {{1.5f, 1.5f}, "231/564/897", "897/231/564"},
      {{-0.5f, -0.5f}, "312/645/978", "645/978/312"},
      {{1.5f, -0.5f}, "231/564/897", "564/897/231"},
      {{-0.5f, 1.5f}, "312/645/978", "978/312/645"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tiles.x << ", " << c.tiles.y);
    StartEmptyRun();
    auto& ground = world->Get<SpaceMapMove>("Map");
    const Vec2 centre(world->Get("Map/5").Position());
    ground.Offset = centre + c.tiles * Vec2(world->Get("Map/2").Position() - world->Get("Map/1").Position()).x;
    ground.Move();
    EXPECT_EQ(GroundOrder(), c.afterColumn);
    ground.Move();
    EXPECT_EQ(GroundOrder(), c.afterRow);
    ground.Move();
    EXPECT_EQ(GroundOrder(), c.afterRow);
    LeaveRun();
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
