/*
 * Checks which numbers count in vector equality and what the container helpers leave in the result
 * on failure.
 */
#include <cmath>
#include <map>
#include <queue>

#include <gtest/gtest.h>

#include "foundation/r_utils.h"
#include "foundation/vector.h"

namespace {

TEST(Vector, EqualityLeavesTheFifthNumberOut) {
  EXPECT_TRUE((Vector{0, 0, 0, 0, 5} == Vector::defaultVal));
  EXPECT_TRUE((Vector{0, 0, 0, 4, 0} != Vector::defaultVal));
  // Negative zero equals zero, and the NaN goes unnoticed because it is fifth. As first number it
  // makes a value differ even from its twin.
  EXPECT_TRUE((VectorDot{-0.f, 0, 0, 0, NAN} == VectorDot::defaultVal));
  EXPECT_TRUE(VectorDot{NAN} != VectorDot{NAN});
}

TEST(RUtils, AnswersFalseAndEmptiesTheResult) {
  std::map<int, std::string> map;
  std::string value;
  EXPECT_TRUE(RUtils::TryAdd(map, 1, "first"));
  EXPECT_FALSE(RUtils::TryAdd(map, 1, "second"));
  EXPECT_TRUE(RUtils::Remove(map, 1, value));
  EXPECT_EQ(value, "first");
  // A failed call clears the value, so an earlier result cannot pass for a new one.
  EXPECT_FALSE(RUtils::Remove(map, 1, value));
  EXPECT_EQ(value, "");

  std::queue<std::string> queue;
  queue.push("head");
  EXPECT_TRUE(RUtils::TryPeek(queue, value));
  EXPECT_TRUE(RUtils::TryDequeue(queue, value));
  EXPECT_EQ(value, "head");
  EXPECT_FALSE(RUtils::TryDequeue(queue, value));
  EXPECT_EQ(value, "");
}

}  // namespace
