/*
 * Plays sprite sequences on SrcAnimator and reads the name of the sprite on show, which is its
 * index, to tell how far the animation has come. Events note the frame at which they run, so notes
 * records both order and timing. Game time moves only when a test runs it.
 */
#include "shell/ui/src_animator.h"

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "support/engine_test.h"

namespace {

using engine::Node;

class SrcAnimatorTest : public test::EngineTest {
 protected:
  SrcAnimatorTest() {
    // GetRect comes before the animator is added: this node then shows its frames in an Image,
    // while Shot below, which skips the call, uses a SpriteRenderer.
    node.GetRect();
    animator = node.Add<SrcAnimator>();
    RunFor(1);
  }

  // Sprites named by their index.
  SpriteList Frames(int count) {
    auto frames = std::make_shared<std::vector<engine::Ref<engine::Sprite>>>();
    for (int i = 0; i < count; ++i) {
      // The fixture owns the sprites and the list only refers to them; their addresses stay valid
      // as the vector grows.
      frames->emplace_back(_sprites.emplace_back(std::make_unique<engine::Sprite>(std::to_string(i))).get());
    }
    return frames;
  }

  std::string Shown() const { return node.Get<engine::Image>().sprite->Name(); }

  // An action that notes the frame on show.
  SrcAnimator::Action Note() {
    return [this] { notes += Shown(); };
  }

  Node& node = Node::Create("Effect");
  engine::Ref<SrcAnimator> animator;
  std::string notes;

 private:
  std::vector<std::unique_ptr<engine::Sprite>> _sprites;
};

TEST_F(SrcAnimatorTest, PlaysOnceAndRestsOnTheLastFrame) {
  // Ten frames at 20 a second last half a second, so after 0.4 seconds only the half-way event at
  // frame 5 has run.
  animator->SetClips(Frames(10), 20, false).OnHalf(node, Note(), true).OnComplete(node, Note(), true);
  RunFor(0.4);
  EXPECT_EQ(notes, "5");
  RunFor(1);
  EXPECT_EQ(notes, "59");
  EXPECT_EQ(Shown(), "9");

  // At rest, a lasting event runs at every tick; looping takes the animation up again.
  animator->OnComplete(node, Note(), false);
  RunFor(0.2);
  EXPECT_GE(notes.size(), 5u);
  animator->Loop(true);
  EXPECT_TRUE(RunUntil([this] { return Shown() == "1"; }, 1));
}

TEST_F(SrcAnimatorTest, ASlowFrameSkipsNothing) {
  animator->SetClips(Frames(3), 1000, true);
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    notes += Shown();
  }
  // The rate is far above the frame rate, yet each tick moves on by one frame only.
  EXPECT_EQ(notes, "01201");
}

TEST_F(SrcAnimatorTest, EventsThatCannotWaitRunAtOnce) {
  // At a rate of 0 no later frame will come, so the event runs during registration.
  animator->SetClips(Frames(2), 0, true).OnHalf(node, Note(), true);
  EXPECT_EQ(notes, "0");
  animator->OnComplete(node, Note(), false).OnComplete(node, nullptr, false);
  EXPECT_EQ(notes, "00");
  RunFor(3);
  EXPECT_EQ(log.Count("empty"), 1);

  animator->SetClips(nullptr, 0, true).OnComplete(node, Note(), true);
  EXPECT_EQ(notes.size(), 3u);
  EXPECT_EQ(log.Count("frame img length is 0"), 2);
}

TEST_F(SrcAnimatorTest, AnEventMayStartTheNextSequence) {
  const auto next = [this] {
    // The events are registered from inside the old sequence's last one, and must survive its
    // clean-up.
    animator->SetClips(Frames(3), 1000, false).OnEvent(node, 0, Note(), true).OnComplete(node, Note(), true);
  };
  animator->SetClips(Frames(3), 1000, false).OnComplete(node, next, true);
  RunFor(1);
  EXPECT_EQ(notes, "02");
}

TEST_F(SrcAnimatorTest, AnEventGoesWithItsOwner) {
  Node& owner = Node::Create("Owner");
  animator->SetClips(Frames(3), 10, true).OnComplete(owner, Note(), false);
  owner.Destroy();
  RunFor(1);
  EXPECT_EQ(notes, "");
}

TEST_F(SrcAnimatorTest, OffScreenItMovesOnlyForAnEvent) {
  Node::Create("Camera").Add<engine::Camera>();
  Node& shot = Node::Create("Shot");
  shot.SetPosition({100, 0, 1});
  auto& world = shot.Add<SrcAnimator>().SetClips(Frames(5), 10, false);
  const auto shown = [&shot] { return shot.Get<engine::SpriteRenderer>().sprite->Name(); };
  RunFor(1);
  // The node is out of the camera's view and has no event to reach, so it stays on its first
  // frame.
  EXPECT_EQ(shown(), "0");

  world.OnEvent(
      shot, 2, [] {}, true);
  RunFor(1);
  // The event pulls the animation as far as frame 2; once it is spent, the animation stops again.
  EXPECT_EQ(shown(), "2");

  shot.SetPosition({0, 0, 1});
  RunFor(1);
  EXPECT_EQ(shown(), "4");
}

TEST_F(SrcAnimatorTest, FadeShowJumpsAboutTheScreen) {
  Node& spark = Node::Create("Spark");
  spark.GetRect();
  spark.Add<FadeShow>().SetClips(Frames(2));
  // Local positions count from the middle of the screen, so the rectangle is centred on zero.
  const engine::Rect screen{-engine::Screen::Size() / 2.f, engine::Screen::Size() / 2.f};
  for (int jump = 0; jump < 5; ++jump) {
    const engine::Vec3 before = spark.LocalPosition();
    ASSERT_TRUE(RunUntil([&] { return spark.LocalPosition() != before; }, 1));
    EXPECT_TRUE(screen.Contains(spark.LocalPosition()));
  }
}

}  // namespace
