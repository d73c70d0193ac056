/*
 * Exercises the button, panel, mark, grid and text helpers of Utils and Extend on nodes of a
 * running test game. Every test makes a node, calls the helpers on it and reads the outcome from
 * the node, the log or notes. A callback from Note appends its text to notes, which is not cleared
 * within a test, so the expected strings grow from step to step.
 */
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "shell/ui/extend.h"
#include "shell_test.h"

namespace {

using engine::Node;
using engine::Vec3;

class UiHelpersTest : public test::ShellTest {
 protected:
  // A tap that does not wait for the punch.
  void Click(const Node& node) { game->Drag(game->CenterOf(node), game->CenterOf(node), 0); }
};

TEST_F(UiHelpersTest, AButtonHasOneActionWhichFollowsItsPunch) {
  Node& button = MakeSettledButton();
  button.SetLocalScale(Vec3(1.2f));
  // This action must not show up in notes later: the next Btn call replaces it instead of adding a
  // second one.
  Utils::Btn(button, button, Note("old"));
  Extend::Btn(button, button, Note("a"));
  Click(button);
  EXPECT_EQ(notes, "");
  game->Tap(button);  // Comes during the punch.
  // A single a for two presses: the one that falls into the punch adds nothing.
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(button.LocalScale(), Vec3(1.2f));

  Extend::Btn(button, button, Note("b"), false);
  Click(button);
  EXPECT_EQ(notes, "ab");

  Utils::ButtonUnset(button);
  Utils::Btn(button, button, Note("c"));
  game->Tap(button);
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  EXPECT_TRUE(button.Get<engine::AudioSource>().clip);

  Utils::Btn(button, button, nullptr);
  game->Tap(button);
  EXPECT_EQ(notes, "abc");
}

TEST_F(UiHelpersTest, AButtonOutlivesThePausingAndKillingOfAllTweens) {
  Node& button = MakeSettledButton();
  Extend::Btn(button, button, Note("a"));
  Click(button);
  // The action still arrives while the punch's tween stands still, so it must not hang on the
  // tween's progress.
  engine::TheTweens().PauseAll();
  game->Wait(0.1);
  EXPECT_EQ(notes, "a");

  Click(button);
  // Shows that the punch is under way; otherwise KillAll would have nothing to undo and the next
  // check would prove nothing.
  ASSERT_NE(button.LocalScale(), Vec3(1));
  engine::TheTweens().KillAll();
  EXPECT_EQ(button.LocalScale(), Vec3(1));
  game->Tap(button);
  EXPECT_EQ(notes, "aa");
}

TEST_F(UiHelpersTest, PanelsAnimateBehindAMaskAndEndWhereTheyStood) {
  Node& panel = MakeButton();
  const Vec3 rest(30, 40, 0);
  panel.SetLocalPosition(rest);
  // Three animations in two directions make six runs, hence the six dots below. Each lasts 0.5
  // seconds: 0.25 lands in the middle, and 0.3 more makes 0.55, just past the end.
  for (const auto animate : {Utils::UIAnimation, Extend::UIAnimation_Move, Extend::UIAnimation_Rotate}) {
    for (const bool out : {true, false}) {
      animate(panel, panel, 0.5f, out, Note("."));
      game->Wait(0.25);
      EXPECT_TRUE(panel.LocalPosition() != rest || panel.LocalRotation() != engine::kNoRotation);
      EXPECT_TRUE(game->FindShown("tipPage"));
      game->Wait(0.3);
      EXPECT_EQ(panel.LocalPosition(), rest);
      EXPECT_FALSE(game->FindShown("tipPage"));
    }
  }
  EXPECT_EQ(notes, "......");
  EXPECT_EQ(panel.LocalRotation(), engine::kNoRotation);
}

TEST_F(UiHelpersTest, MarksAreMadeOnce) {
  Node& tab = MakeButton();
  tab.SetActive(false);
  // An inactive tab gets no red dot but does get a lock, so one child is made, and it is Child(0)
  // below.
  Extend::SetOnRedDot(tab);
  Extend::SetOnLock(tab);
  EXPECT_EQ(tab.ChildCount(), 1);

  tab.SetActive(true);
  Extend::SetOnRedDot(tab);
  Extend::SetRedDotOff(tab);
  Extend::SetOnRedDot(tab);
  Extend::SetLockOff(tab);
  ASSERT_EQ(tab.ChildCount(), 2);
  EXPECT_FALSE(tab.Child(0).IsActive());
  EXPECT_TRUE(tab.Child(1).IsActive() && tab.Child(1).Get<engine::Image>().sprite);
  EXPECT_FLOAT_EQ(tab.Child(1).LocalPosition().x, 50 - 19.2f);
}

TEST_F(UiHelpersTest, AGridIsAsHighAsItsRows) {
  Node& node = MakeButton();
  auto& grid = node.Add<engine::GridLayout>();
  grid.cellSize = {100, 120};
  grid.spacing = {10, 20};
  // Four cells take 4 * 100 + 3 * 10 = 430 of the 500, so 7 and 8 cells both need two rows of 120
  // + 20 each, which is 280. No cell fits into 50, and one row's height is expected then.
  for (const auto& [width, count, height] : {std::tuple{500, 7, 280}, {500, 8, 280}, {50, 3, 140}, {50, 0, 0}}) {
    node.GetRect().SetSize({width, 1});
    Utils::SetContentHeight(grid, count);
    EXPECT_EQ(node.GetRect().Size().y, height) << count << " in " << width;
  }
}

TEST_F(UiHelpersTest, TextsAndLookUps) {
  Node& button = MakeButton();
  EXPECT_EQ(Extend::Path(button.Get<engine::Image>()), "Probe/MainCanvas/");
  EXPECT_EQ(Utils::Find<engine::Image>(button, "a/b"), nullptr);
  EXPECT_EQ(Utils::GetChild<engine::Image>(button, 0), nullptr);
  EXPECT_EQ(log.Count("a/b of parent Probe not found") + log.Count("0 of parent Probe is out of range"), 2);
  EXPECT_EQ(Extend::ClearCloneName(Node::Instantiate(Node::Instantiate(button))).name, "Probe");

  // Cut, not rounded, which would give 2.6.
  EXPECT_EQ(Extend::CaptureOne(2.57f), "2.5");
  EXPECT_EQ(Extend::SplitAttribute("4#120"), std::pair(4, 120));
  EXPECT_EQ(Extend::SplitAttribute("x#5"), std::pair(0, 5));
  EXPECT_EQ(Extend::SplitAttribute("7"), std::pair(7, 0));
  EXPECT_EQ(Extend::SkillTypeText(-1), Extend::SkillTypeText(8));
  EXPECT_THROW(Extend::StarColor(6), std::out_of_range);
  EXPECT_EQ(Utils::GenerateAutoId("a", 6), "000001");
  EXPECT_EQ(Utils::GenerateAutoId("b", 0), "1");
  // Ids are counted per key, so the b in between does not move a on.
  EXPECT_EQ(Utils::GenerateAutoId("a", 6), "000002");
}

}  // namespace
