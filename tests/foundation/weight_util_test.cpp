/*
 * Checks that a weighted draw follows its weights and that popping empties what can be drawn.
 */
#include "foundation/weight_util.h"

#include <map>

#include <gmock/gmock.h>

namespace {

TEST(WeightUtilTest, DrawsByWeightAndNeverAnEntryWithoutOne) {
  engine::Random::Seed(1);
  Weight2Util<int> draw;
  EXPECT_EQ(draw.GetOne(), 0);
  EXPECT_FALSE(draw.CanPop());
  for (const auto& [value, weight] : {std::pair{7, 0}, {1, 1}, {2, 1}, {3, 2}}) draw.SetVal(value, weight);

  std::map<int, int> counts;
  for (int i = 0; i < 8000; ++i) ++counts[draw.GetOne()];
  EXPECT_EQ(counts.size(), 3u);
  // The weights add up to 4, so weight 1 expects 2000 of 8000 draws.
  EXPECT_NEAR(counts[1], 2000, 200);
  EXPECT_NEAR(counts[3], 4000, 200);

  EXPECT_THAT((std::vector{draw.Pop(), draw.Pop(), draw.Pop()}), testing::UnorderedElementsAre(1, 2, 3));
  // Only the weightless 7 remains: nothing can be drawn, yet CanPop stays true.
  EXPECT_EQ(draw.Pop(), 0);
  EXPECT_TRUE(draw.CanPop());
}

}  // namespace
