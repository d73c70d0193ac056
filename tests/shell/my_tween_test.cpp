/*
 * Checks the easing curves as plain functions, then the tweens that apply them to nodes frame by
 * frame. Callbacks add letters to heard, so a single string shows which ran, how often and in what
 * order. A Ref to a TweenState turns empty once the tween is over, which is how the tests see that
 * it was removed. The last argument of the TweenEx calls chooses real time, which a time scale of
 * 0 does not stop.
 */
#include <cmath>

#include "engine/core/time.h"
#include "shell/tween/tween_ex.h"
#include "support/engine_test.h"

namespace MyTween {
namespace {

using Ease::EaseType;
using engine::Forever;
using engine::Vec3;

TEST(MyTweenEase, FollowsEachCurve) {
  const struct {
    Ease::Curve curve;
    // The two points lie in different halves, so curves that ease at both ends have both their
    // branches tested.
    float at20, at70;
  } cases[] = {
      {Ease::Liner, 0.2f, 0.7f},
      {Ease::QuadIn, 0.04f, 0.49f},
      {Ease::QuadOut, 0.36f, 0.91f},
      {Ease::QuadBoth, 0.08f, 0.82f},
      {Ease::CubicIn, 0.008f, 0.343f},
      {Ease::CubicOut, 0.488f, 0.973f},
      {Ease::CubicBoth, 0.032f, 0.892f},
      {Ease::QuartIn, 0.0016f, 0.2401f},
      {Ease::QuartOut, 0.5904f, 0.9919f},
      {Ease::QuartBoth, 0.0128f, 0.9352f},
      {Ease::QuintIn, 0.00032f, 0.16807f},
      {Ease::QuintOut, 0.67232f, 0.99757f},
      {Ease::QuintBoth, 0.00512f, 0.96112f},
      {Ease::SineIn, 0.04894f, 0.54601f},
      {Ease::SineOut, 0.30902f, 0.89101f},
      {Ease::SineBoth, 0.09549f, 0.79389f},
      {Ease::ExpoIn, 0.00391f, 0.125f},
      {Ease::ExpoOut, 0.75f, 0.99219f},
      {Ease::ExpoBoth, 0.00781f, 0.96875f},
      {Ease::CircIn, 0.0202f, 0.28586f},
      {Ease::CircOut, 0.6f, 0.95394f},
      {Ease::CircBoth, 0.04174f, 0.9f},
      {Ease::ElasticIn, 0.00104f, -0.08811f},
      {Ease::ElasticOut, 1.24135f, 1.00197f},
      {Ease::ElasticBoth, -0.00754f, 1.02828f},
      {Ease::BackIn, -0.04645f, 0.09287f},
      {Ease::BackOut, 0.7058f, 1.0802f},
      {Ease::BackBoth, -0.09256f, 1.07883f},
      {Ease::BounceOut, 0.3025f, 0.93063f},
      {Ease::BounceIn, 0.06f, 0.31937f},
      {Ease::BounceBoth, 0.11375f, 0.955f},
  };
  // QuadBoth as an example: 2 * 0.2 * 0.2 = 0.08 in the first half, and 1 - 2 * 0.3 * 0.3 = 0.82
  // in the second.
  for (const auto& [curve, at20, at70] : cases) {
    SCOPED_TRACE(Ease::NameOf(curve.type));
    EXPECT_NEAR(curve(0, 1, 0.2f), at20, 1e-4);
    EXPECT_NEAR(curve(0, 1, 0.7f), at70, 1e-4);
    // Whatever happens in between, even beyond the range as with Back and Elastic, each curve must
    // start and end exactly on its values.
    EXPECT_NEAR(curve(3, 5, 0), 3, 1e-4);
    EXPECT_NEAR(curve(3, 5, 1), 5, 1e-4);
    // Progress outside 0 to 1 must not spoil a position: a circular curve would otherwise take the
    // root of a negative number at 1.5.
    for (const float wild : {-2.f, 1.5f, 1e30f, NAN}) EXPECT_TRUE(std::isfinite(curve(3, 5, wild))) << wild;
  }
  // An unknown type falls back to a straight line and is not clamped: 10 * 1.5 = 15.
  EXPECT_EQ(Ease::Smooth(0, 10, 1.5f, EaseType{99}), 15);
}

class MyTweenTest : public test::EngineTest {
 protected:
  engine::Node& node = engine::Node::Create("Target");
  std::string heard;

  auto Says(char letter) {
    // Takes any arguments, so the same helper serves callbacks of every signature.
    return [this, letter](auto...) { heard += letter; };
  }
};

TEST_F(MyTweenTest, PlaysBackAndForthAndCompletesOnce) {
  const engine::Ref<TweenState> tween = TweenEx::DoLocalMoveX(node, 100, 1, false)
                                            .SetLoop(3, LoopType::PingPong)
                                            .OnStart(Forever(), Says('s'))
                                            .OnComplet(Forever(), Says('c'));
  // Shifts the samples a quarter into each round, where the way there and the way back give
  // different values.
  RunFor(0.25);
  // Three rounds of one second: 25 on the way up, 75 on the way back, 25 going up again, then the
  // end value. The tolerance of 4 allows for a frame of movement.
  for (const float x : {25.f, 75.f, 25.f, 100.f}) {
    EXPECT_NEAR(node.LocalPosition().x, x, 4);
    RunFor(1);
  }
  // Each round announces its start, but completion is told once, after the last.
  EXPECT_EQ(heard, "sssc");
  EXPECT_FALSE(tween);
}

TEST_F(MyTweenTest, WritesTheEndValueWhereThereIsNoOther) {
  // Durations of zero or a few milliseconds are over by the next frame, when progress would be
  // undefined or far past 1.
  for (const auto& [type, seconds] : {std::pair(EaseType::BounceOut, 0.f),
                                      {EaseType::CircIn, 0.01f},
                                      {EaseType::CircOut, 0.01f},
                                      {EaseType::CircBoth, 0.001f}}) {
    node.SetLocalScale({1, 1, 1});
    const engine::Ref<TweenState> tween = TweenEx::DoLocalScale(node, {2, 3, 0.1f}, seconds, false).SetEaseType(type);
    RunFrames();
    // Compared exactly, since the end value is to be written as given and not as a curve works it
    // out.
    EXPECT_EQ(node.LocalScale(), Vec3(2, 3, 0.1f)) << Ease::NameOf(type);
    EXPECT_FALSE(tween);
  }
}

TEST_F(MyTweenTest, OnlyRealTimeGoesOnAtTimeScaleZero) {
  auto& image = node.Add<engine::Image>();
  engine::Time().scale = 0;
  TweenEx::DoAphach(image, 0, 1, true);
  // The only tween here on scaled time, so its fill amount is the one that must not move.
  TweenEx::DoFillAmount(image, 0, 1, false);
  TweenEx::DoLocalRotateZ(node, 90, 1, true);
  TweenEx::DoAnchorPostion3DMove(node, {10, 20, 30}, 1, true);
  RunFor(0.5);
  // Half of the second has passed in real time, so the other values stand halfway.
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3);
  EXPECT_EQ(image.fillAmount, 1);
  EXPECT_NEAR(engine::ToEuler(node.LocalRotation()).z, 45, 0.1);
  EXPECT_NEAR(glm::distance(node.LocalPosition(), Vec3(5, 10, 15)), 0, 0.01);
}

TEST_F(MyTweenTest, CallbacksMayStopAndStartTweensAndTargetsMayGo) {
  TweenState& endless = TweenEx::DoLocalMoveY(node, 1, 1, false).SetLoop(0, LoopType::Once);
  // Removes the tween from within its own update, and twice, so the state must outlive the first
  // removal and complete just once.
  endless.OnUpdate(Forever(), [&](float) {
    Tween::Instance().RemoveTweenState(endless);
    Tween::Instance().RemoveTweenState(endless);
  });
  endless.OnComplet(Forever(), [&] {
    heard += 'c';
    // Started while another tween is being completed, and on a node that goes away in the next
    // statement; its completion must still be heard.
    TweenEx::DoLocalMoveY(node, 1, 0.5f, false).OnComplet(Forever(), Says('n'));
    node.Destroy();
  });
  TweenEx::DoLocalMoveX(node, 1, 0, false).OnUpdate(Forever(), Says('u'));
  RunFor(1);
  // The later tween gets its update before the removed one completes. Hearing n within the second
  // also shows that c came from the removal and not from the end of the first round.
  EXPECT_EQ(heard, "ucn");
}

TEST_F(MyTweenTest, StartingOverFromACallbackEndsAllTweensWithoutCompleting) {
  engine::Node& moved = engine::Node::Create("moved");
  const engine::Ref<TweenState> first = TweenEx::DoLocalMoveX(moved, 1, 0, false);
  // Init drops the whole list while it is being run through, and a dropped tween must not report
  // completion.
  first->OnUpdate(Forever(), [](float) { Tween::Instance().Init(); }).OnComplet(Forever(), [] { ADD_FAILURE(); });
  TweenEx::DoLocalMoveY(moved, 1, 0, false);
  RunFrames(2);
  // The first tween had written x = 1 before its callback ran; the second was dropped before it
  // could touch y.
  EXPECT_EQ(moved.LocalPosition(), Vec3(1, 0, 0));
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace MyTween
