/*
 * Exercises the popups: floating messages, alerts, yes/no and input boxes, loading screens and
 * invisible masks. Tests read a box through Box(), collect answers in notes, and ask TakesInput
 * whether anything still covers the screen. That check moves a button just under the popups into
 * the middle, taps there and sees whether the tap arrives. Windows are reused, so several tests
 * make sure that nothing from an earlier popup, such as its size, text or handle, affects the
 * next.
 */
#include <gmock/gmock.h>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell_test.h"

namespace {

using engine::Forever;
using engine::Node;
using testing::ElementsAre;

constexpr engine::Vec2 kBesideTheBox{60, 360};

class PopupsTest : public test::ShellTest {
 protected:
  // A button on the highest layer under the popups, which has long been in view, out of the way.
  void SetUp() override {
    // Has to come first: the button below needs the booted game.
    ShellTest::SetUp();
    Node& probe = MakeButton();
    auto& canvas = probe.Add<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sorting.layer = engine::SortingLayer::Result;
    Extend::Btn(
        probe, probe, [this] { _probeTapped = true; }, false);
    probe.SetLocalPosition(kOutOfTheWay);
    _probe = probe;
    Settle();
  }

  static TipsManager& Tips() { return TipsManager::GetInstance(); }

  // Whether a tap reaches the probe, brought over for it.
  bool TakesInput() {
    // Brought in for the tap alone; left in the middle, it could take taps meant for the game
    // itself.
    _probe->SetLocalPosition({0, 0, 0});
    _probeTapped = false;
    game->Drag(game->CenterOf(*_probe), game->CenterOf(*_probe), 0);
    _probe->SetLocalPosition(kOutOfTheWay);
    return _probeTapped;
  }

  static std::vector<float> HeightsOfMessages() {
    std::vector<float> heights;
    for (const Node& node : Utils::GetCanvas().Children()) {
      // Finished messages stay among the children, inactive, to be used again, so they must be
      // left out.
      if (node.name == "floatMsg" && node.IsActive()) heights.push_back(node.LocalPosition().y);
    }
    return heights;
  }

 private:
  static constexpr engine::Vec3 kOutOfTheWay{5000, 0, 0};

  engine::Ref<Node> _probe;
  bool _probeTapped = false;
};

TEST_F(PopupsTest, MessagesStackUpFadeAndAreReused) {
  for (const char* line : {"一", "二", "三"}) {
    ExtentOfTips::Fly(line);
    game->Wait(0.3);
  }
  // Messages stand 60 apart, with the oldest at the top.
  EXPECT_THAT(HeightsOfMessages(), ElementsAre(300, 240, 180));
  EXPECT_TRUE(TakesInput());
  // A message's time does not depend on these tweens: while they are paused the first one still
  // goes, after 1.25 seconds, and the second, at 0.95, remains.
  engine::TheTweens().PauseAll();
  game->Wait(0.35);
  EXPECT_THAT(HeightsOfMessages(), ElementsAre(240, 180));
  // Killing the tweens, in contrast, takes the remaining messages away at once.
  engine::TheTweens().KillAll();
  EXPECT_THAT(HeightsOfMessages(), ElementsAre());

  const int nodes = Utils::GetCanvas().ChildCount();
  // A clear color would make the text invisible, so red is used in its place. The unchanged child
  // count shows that an old message was taken again.
  ExtentOfTips::Fly("四", engine::kClear);
  EXPECT_EQ(Utils::GetCanvas().ChildCount(), nodes);
  EXPECT_EQ(game->GetShown("floatMsg/Text").Get<engine::Text>().color, engine::kRed);
}

TEST_F(PopupsTest, ALongMessageIsMadeToFitTheScreen) {
  const auto widthOf = [this](const std::string& line) {
    ExtentOfTips::Fly(line);
    game->RunFrame();
    Node& message = game->GetShown("floatMsg");
    // The size alone would miss a message that is fitted by scaling it down.
    const float width = message.GetRect().Size().x * message.LocalScale().x;
    // Lets the message finish, so the next call gets the same node back.
    game->Wait(1.3);
    return width;
  };
  const float usual = widthOf("金币不足!");
  EXPECT_NEAR(widthOf(std::string(100, 'W')), 1250, 30);
  // The node that was fitted to the long line must return to exactly its usual width.
  EXPECT_EQ(widthOf("金币不足!"), usual);
}

TEST_F(PopupsTest, OnlyAnAlertThatAsksForItClosesByItsMask) {
  ExtentOfTips::Alert(Forever(), "甲", Note("a"), true);
  // A tap on the window itself is not a tap on the mask, so the box stays.
  game->Tap("tipPage/window");
  EXPECT_EQ(Box(), "甲");
  // Closing by the mask counts as an answer: this is what puts the a into notes.
  game->TapAt(kBesideTheBox);
  EXPECT_EQ(Box(), "");

  ExtentOfTips::Alert(Forever(), "乙", Note("b"), false);
  Settle();
  // Here the mask swallows the tap but neither closes the box nor runs the action.
  game->TapAt(kBesideTheBox);
  EXPECT_FALSE(TakesInput());
  game->Tap("confirmBtn");
  EXPECT_EQ(notes, "ab");
  Settle();
  EXPECT_TRUE(TakesInput());
}

TEST_F(PopupsTest, AnActionMayOpenTheNextBoxInTheSameWindow) {
  // Runs while the first box is closing, so that closing must not take the new box in the same
  // window with it.
  const auto second = [this] { ExtentOfTips::Alert(Forever(), "乙", Note("b"), true); };
  ExtentOfTips::Alert(Forever(), "甲", second, true);
  Settle();
  game->TapAt(kBesideTheBox);
  EXPECT_EQ(Box(), "乙");
  Settle();
  game->TapAt(kBesideTheBox);
  EXPECT_EQ(notes, "b");
}

TEST_F(PopupsTest, AYesNoBoxGivesOneAnswer) {
  const auto ask = [this](engine::Owner owner) { ExtentOfTips::Confirm(owner, "继续？", Note("y"), Note("n")); };
  ask(Forever());
  game->Tap("noBtn");

  // Both buttons within one punch.
  ask(Forever());
  // Both positions are taken before the first tap, as the buttons may no longer be found once the
  // box begins to close.
  Settle();
  const engine::Vec2 yes = game->CenterOf(game->GetShown("yesBtn"));
  const engine::Vec2 no = game->CenterOf(game->GetShown("noBtn"));
  game->Drag(yes, yes, 0);
  // Comes while the button yes is still being animated. The first answer stands, so notes gains y
  // and no second n.
  game->TapAt(no);

  Node& leaving = MakeButton();
  ask(leaving);
  // With its owner gone, the box still closes on a tap, but the answer reaches nobody.
  leaving.Destroy();
  game->Tap("yesBtn");
  EXPECT_EQ(notes, "ny");
  EXPECT_EQ(Box(), "");
}

TEST_F(PopupsTest, AnInputBoxStaysOpenUntilItsTextIsAccepted) {
  const auto accept = [this](const std::string& text) {
    notes += text + ';';
    // Returning false keeps the box open with its text, so the player can go on typing.
    return text == "勇者";
  };
  Tips().InputWindows(Forever(), "名字", "请输入", accept, accept);
  // One character is refused and stays in the field; the next is added to it, which makes the
  // accepted name.
  Play("expect input/Placeholder 请输入\ntype 勇\ntap yesBtn\nexpect input/Text 勇");
  EXPECT_FALSE(game->FindShown("input/Picture"));
  Play("tap window/input\ntype 者\ntap yesBtn");
  EXPECT_EQ(Box(), "");

  Tips().InputWindows(Forever(), "名字", "请输入", accept, accept);
  // The no button closes the box even though the callback returns false. That it receives x alone
  // shows the reused field was emptied.
  Play("type x\ntap noBtn");
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(notes, "勇;勇者;x;");
}

TEST_F(PopupsTest, LoadingBlocksAtOnceAndShowsAfterHalfASecond) {
  const TipsNode::Handle loading = Tips().Loading("请稍候", 5);
  // Input is blocked from the start, but a wait shorter than half a second shows neither the
  // message nor the background.
  game->Wait(0.4);
  EXPECT_FALSE(TakesInput());
  EXPECT_FALSE(game->FindShown("tipPage/loading") || game->FindShown("tipPage/bg"));
  game->Wait(0.2);
  EXPECT_EQ(game->Read("loading/msg"), "请稍候");
  // What a popup that could be seen covered takes no tap at once, as what an invisible mask covered does.
  loading.EndMask();
  EXPECT_FALSE(TakesInput());
  Settle();
  EXPECT_TRUE(TakesInput());

  // The fraction is dropped: a mask of 2.7 seconds still blocks at 1.9 and is gone at 2.
  Tips().Mask(2.7f);
  game->Wait(1.9);
  EXPECT_FALSE(TakesInput());
  game->Wait(0.1);
  EXPECT_TRUE(TakesInput());
}

TEST_F(PopupsTest, ALateEndMaskLeavesTheWindowsNextPopupAlone) {
  const TipsNode::Handle expired = Tips().Loading("请稍候", 1);
  const Node* window = game->FindShown("tipPage");
  // The loading popup has run out by itself, so its handle now refers to a window that is free for
  // the next popup.
  game->Wait(1.1);
  ExtentOfTips::Alert("重要");
  // Without the same window being reused, the check below would prove nothing.
  ASSERT_EQ(game->FindShown("tipPage"), window);
  expired.EndMask();
  EXPECT_EQ(Box(), "重要");
}

// What goes on by itself beneath the windows, such as a run, is told when the first covers the screen and when the last
// has gone, however each ends.
TEST_F(PopupsTest, TellsWhenTheFirstWindowCoversTheScreenAndWhenTheLastHasGone) {
  std::string told;
  Tips().onCovering.Connect(Forever(), [&told](bool isCovering) { told += isCovering ? '+' : '-'; });
  // Puts the signals heard so far next to the current state, so the two cannot disagree unnoticed.
  const auto seen = [&told] { return told + (Tips().IsCovering() ? " covered" : " clear"); };

  Tips().Mask(1.5f);
  EXPECT_EQ(seen(), "+ covered");
  game->Wait(1.1);
  EXPECT_EQ(seen(), "+- clear");

  const TipsNode::Handle loading = Tips().Loading("请稍候", 5);
  // Opens over the loading popup. As the screen is covered already, no second plus is sent, and
  // closing the alert sends no minus while loading remains.
  ExtentOfTips::Alert("重要");
  Play("tap confirmBtn");
  EXPECT_EQ(seen(), "+-+ covered");
  loading.EndMask();
  EXPECT_EQ(seen(), "+-+- clear");

  // The first box counts as gone before its action opens the next, so a minus and a plus are sent
  // between the two.
  ExtentOfTips::Alert(Forever(), "甲", [] { ExtentOfTips::Alert("乙"); });
  Play("tap confirmBtn");
  EXPECT_EQ(seen(), "+-+-+-+ covered");
  Play("tap confirmBtn");
  EXPECT_EQ(seen(), "+-+-+-+- clear");
}

}  // namespace
