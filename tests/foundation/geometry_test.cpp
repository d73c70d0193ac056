/*
 * Checks the curve, distance and grid helpers, then the collection helpers, then a delayed call
 * that runs as a coroutine. Inputs at the ends and outside the range show which functions clamp,
 * which throw and which do nothing.
 */
#include "foundation/utils/geometry.h"

#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"
#include "foundation/extend.h"
#include "foundation/utils/collections.h"
#include "foundation/utils/invoker.h"
#include "support/engine_test.h"

namespace UtilsExtend {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

TEST(GeometryTest, CurvesMeetTheirEnds) {
  EXPECT_EQ(Parabola(Vec3(0, 0, 0), Vec3(2, 0, 4), 1, 0.5f), Vec3(1, 1, 2));
  // Past the end the straight part stops at (2, 1), but the arc goes on: 4 * 1 * (2 - 4) = -8, so
  // y is 1 - 8 = -7.
  EXPECT_EQ(Parabola(Vec2(0, 0), Vec2(2, 1), 1, 2), Vec2(2, -7));
  // The second point is the control point: half of (4, 4) and a quarter of (4, 0) make (3, 2).
  EXPECT_EQ(CalculateCubicBezierPoint(0.5f, {0, 0, 0}, {4, 4, 0}, {4, 0, 0}), Vec3(3, 2, 0));
  EXPECT_THAT(DrawCurve({1, 2, 3}, {4, 5, 6}, 1), ElementsAre(Vec3(4, 5, 6)));
  EXPECT_TRUE(DrawCurve({1, 2, 3}, {4, 5, 6}, -1).empty());
  EXPECT_NEAR(engine::ToEuler(AngleByVector({1, 1}, {1, 2})).z, 90, 1e-3);
  // The first form leaves out z, 9 + 16 = 25; the second adds its 25. Both are squares of the
  // distance.
  EXPECT_EQ(Distance2NoSqrt(Vec3(0, 0, 5), Vec3(3, 4, 0)), 25);
  EXPECT_EQ(Distance3NoSqrt({0, 0, 5}, {3, 4, 0}), 50);
  // The step is 2, and the last neighbour is the one to the left.
  EXPECT_EQ(EightRound(glm::ivec2(1, 1), 2).back(), glm::ivec2(-1, 1));
}

using CollectionsTest = test::EngineTest;

TEST_F(CollectionsTest, CheckTheirBoundsAndTypes) {
  const std::vector numbers{1, 2, 3};
  EXPECT_THAT(CutArray(numbers, 1, 2), ElementsAre(2, 3));
  EXPECT_THROW(CutArray(numbers, 2, 2), std::out_of_range);
  EXPECT_THROW(CutArray(numbers, -1, 1), std::out_of_range);

  std::vector<int> seen;
  // An empty function is accepted and nothing is called.
  Extend::Each(numbers, std::function<bool(int)>());
  // Returning false stops the walk, here after the 2 has been added.
  Extend::Each(numbers, [&](int number) { return seen.emplace_back(number) < 2; });
  EXPECT_THAT(seen, ElementsAre(1, 2));
  // The callback shrinks the list being walked. Each looks at the current size before going on, so
  // it stops after one call and the 1 remains.
  Extend::Each(seen, [&](int) { return seen.pop_back(), true; });
  EXPECT_THAT(seen, ElementsAre(1));

  engine::OrderedMap<int, char> map{{2, 'a'}, {1, 'b'}};
  Extend::Add(map, engine::OrderedMap<int, char>{{3, 'c'}, {2, 'd'}});
  std::string values;
  Extend::Each(map, [&](int, char value) { return values += value, true; });
  // Key 2 gets the new value but keeps its place, and the new key 3 goes to the end.
  EXPECT_EQ(values, "dbc");

  engine::Node& node = engine::Node::Create("Node");
  const std::vector<engine::Ref<engine::Object>> objects{node, nullptr};
  // A null entry stays null, while an object of another type makes the conversion throw.
  EXPECT_EQ(ToTypeList<engine::Node>(objects), (std::vector<engine::Ref<engine::Node>>{node, nullptr}));
  EXPECT_THROW(ToTypeList<engine::Component>(objects), std::bad_cast);
}

using InvokerTest = test::EngineTest;

TEST_F(InvokerTest, WaitsOnlyForATimeAboveZero) {
  std::vector<std::optional<int>> results;
  const auto keep = [&](std::optional<int> result) { results.push_back(result); };
  engine::StartCoroutine(engine::Forever(), Invoker<int>([] { return 7; }, 1, keep));
  // With no function the result is nullopt, and a delay of 0 hands it over without waiting, ahead
  // of the call started first.
  engine::StartCoroutine(engine::Forever(), Invoker<int>(nullptr, 0, keep));
  RunFor(0.9);
  EXPECT_THAT(results, ElementsAre(std::nullopt));
  RunFor(0.2);
  EXPECT_THAT(results, ElementsAre(std::nullopt, 7));
}

}  // namespace
}  // namespace UtilsExtend
