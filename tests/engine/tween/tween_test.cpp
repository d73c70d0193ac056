/*
 * Plays tweens on one node in game time and checks the values on the way, the exact value at the
 * end and which callbacks ran. Note makes callbacks that add a word to a shared list, so their
 * order and number can be compared.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/tween/motions.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public test::EngineTest {
 protected:
  float X() const { return node.LocalPosition().x; }
  std::function<void()> Note(std::string word) {
    return [this, word] { notes.push_back(word); };
  }

  Node& node = Node::Create("node");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayEasesAndEndsExactly) {
  const Ref<Tween> tween =
      MoveLocal(node, Axis::X, 20, 1).SetDelay(0.51f).OnComplete(node, Note("complete")).OnEnd(node, Note("end"));
  RunFor(0.5);
  node.SetLocalPosition({10, 3, 0});
  RunFor(0.5);
  // The start is the 10 set during the delay. After 0.49 seconds of play the easing has covered 1
  // - 0.51 * 0.51 = 0.74 of the way to 20.
  EXPECT_NEAR(X(), 17.4, 0.01);
  RunFor(0.6);
  EXPECT_EQ(node.LocalPosition(), Vec3(20, 3, 0));
  EXPECT_THAT(notes, ElementsAre("complete", "end"));
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  // After 1.25 seconds the second loop is a quarter done: 2.5 when it starts over, 10 - 2.5 when
  // it turns back.
  for (const auto& [mode, middle, end] : {std::tuple(LoopMode::Restart, 2.5f, 10.f), {LoopMode::Yoyo, 7.5f, 0.f}}) {
    node.SetLocalPosition({0, 0, 0});
    MoveLocal(node, Axis::X, 10, 1).SetEase(Ease::Linear).SetLoops(2, mode);
    RunFor(1.25);
    EXPECT_NEAR(X(), middle, 0.01);
    RunFor(1);
    EXPECT_EQ(X(), end);
  }
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndLoops) {
  Sequence(node)
      .Append(MoveLocal(node, Axis::X, 10, 1).OnComplete(node, Note("there")))
      .Append(JumpLocal(node, {0, 0, 0}, 5, 1, 1))
      .SetLoops(Tween::kEndless);
  // A round takes two seconds, so this is the top of the jump. Four more seconds end at the same
  // point two rounds later, with the first step completed at 1, 3 and 5 seconds.
  RunFor(1.5);
  EXPECT_NEAR(glm::distance(node.LocalPosition(), Vec3(5, 5, 0)), 0, 0.01);
  RunFor(4);
  EXPECT_NEAR(glm::distance(node.LocalPosition(), Vec3(5, 5, 0)), 0, 0.01);
  EXPECT_THAT(notes, ElementsAre("there", "there", "there"));
}

TEST_F(TweenTest, PunchesAndShakesComeBackToRest) {
  node.SetLocalScale(Vec3(1.2f));
  PunchScale(node, Vec3(0.1f), 0.05f);
  ShakeRotation(node, 90, 90, 0.2f);
  RunFrames();
  EXPECT_GT(node.LocalScale().x, 1.25f);
  RunFor(0.3);
  // The comparison is exact, so no remainder of the punch may stay in the scale.
  EXPECT_EQ(node.LocalScale(), Vec3(1.2f));
  EXPECT_EQ(node.LocalRotation(), kNoRotation);
}

TEST_F(TweenTest, PausingAndKillingAllNeverComplete) {
  MoveLocal(node, Axis::X, 10, 1).OnComplete(node, Note("complete")).OnEnd(node, Note("end"));
  TheTweens().PauseAll();
  RunFor(2);
  EXPECT_EQ(X(), 0);
  TheTweens().PlayAll();
  RunFor(0.5);
  TheTweens().KillAll();
  RunFor(1);
  EXPECT_NEAR(X(), 7.5, 0.01);
  // Killing leaves the node where it was and still runs OnEnd, but not OnComplete.
  EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, TweensEndWithTheirTargetEvenFromAnotherTweensCallback) {
  Node& other = Node::Create("other");
  Move(node, {1, 0, 0}, 0.1f).OnComplete(node, [&] {
    // Takes away the target of two tweens, one playing and one paused, from inside a third's
    // callback. Both vanish without their OnEnd, although node, which listens, is still alive.
    other.DestroyNow();
    Move(node, {2, 0, 0}, 0.1f);
  });
  Move(other, {1, 0, 0}, 0.1f).OnEnd(node, Note("playing"));
  Move(other, {1, 0, 0}, 0.1f).OnEnd(node, Note("paused")).Pause();
  RunFor(1);
  EXPECT_EQ(X(), 2);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(TheTweens().Count(), 0);
}

TEST_F(TweenTest, EveryLoopOfASequenceCompletesItsLastStep) {
  Sequence(node).Append(MoveLocal(node, Axis::X, 10, 0.26f).OnComplete(node, Note("step"))).SetLoops(3);
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("step", "step", "step"));
}

TEST_F(TweenTest, TimesThatAreNoNumbersNeitherHangNorPoison) {
  // A delay and a duration of NAN act as zero, so the node arrives at once.
  MoveLocal(node, Axis::X, 10, NAN).SetDelay(NAN).OnComplete(node, Note("complete"));
  for (const float scale : {NAN, -1.f, INFINITY}) {
    Time().scale = scale;
    RunFrames();
  }
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, ElementsAre("complete"));
  // NAN and -1 add no time and INFINITY is held to the fastest scale, so the three frames add up
  // to one at that scale.
  EXPECT_NEAR(Time().seconds, kFrameSeconds * Engine::kFastestScale, 1e-3);
}

}  // namespace
}  // namespace engine
