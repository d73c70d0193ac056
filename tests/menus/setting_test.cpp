/*
 * Plays the settings tab through scripted taps and checks what gift codes, the daily ad gift, the
 * volume controls and the quit button do to the save. Enter turns `start` into the stored save, so
 * a test fills `start` first; likewise AnswerCodesWith must set the server's answer before Redeem
 * sends a code. Results are read from the messages on screen, from the live save and, after
 * Resume, from what was stored.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/run/game_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "menus/gift_test.h"
#include "shell/ui/ui_manager.h"

namespace {

constexpr const char* kTab = "Vertical/Setting";

using GiftCodeTest = test::GiftTest;
using SettingTest = test::MenuTest;

TEST_F(GiftCodeTest, AServersCodeGrantsWhatItListsOnceForGood) {
  // Only four of the nine entries grant something: 500 gold from 1#500, the armour from 3#7, two
  // of prop 2 from 12#2 and four stones from 2#4. A stone count of exactly 4 shows that 2#x and
  // 2#1#1 add nothing, not even the part of them that reads as a number.
  AnswerCodesWith(Gift({"1#500", "3#7", "5#1", "3#999", "2#x", "2#1#1", "15#1", "12#2", "2#4"}));
  Enter(kTab);
  Redeem("spring");
  EXPECT_EQ(Floating(), fmt::format("获得金币x500,光辉皮甲*1,{}x2,合成石x4", GameInfo::GetPropName("2")));

  // After this restart the checks read the stored gift, not the one still in memory.
  Resume(kTab);
  EXPECT_EQ(Save().Gold, 500);
  EXPECT_EQ(Save().SynthMaterial, 4);
  EXPECT_EQ(Save().GetPropNumber("2"), 2);
  ASSERT_EQ(Save().EquipageMap.size(), 1u);
  EXPECT_TRUE(Save().EquipageMap.begin()->first.starts_with("ChestArmour7"));

  ExpectRefusal("tap RedeemCode\ntap yesBtn", "请输入礼包码");
  // The refused empty code left the box open, so this script types into it without tapping
  // RedeemCode again.
  ExpectRefusal("tap window/input\ntype spring\ntap yesBtn", "您已经领取过当前礼包码了");
  EXPECT_TRUE(game->FindShown("window/input"));
}

TEST_F(GiftCodeTest, ACodeStaysUsedOnlyWhenTheServerHasAnswered) {
  // A code is used up once a readable answer has come, even one that grants nothing or carries a
  // refusal. A status of 500, undecodable text, a body of 2 MiB or an empty one leaves the code
  // free for another try.
  const struct {
    std::string code;
    test::HttpServer::Answer answer;
    std::string floating, box;
    bool staysUsed;
  } cases[] = {
      {"failed", {.status = 500}, "服务器链接失败，请稍后重试", "", false},
      {"garbled", {"not base64!"}, "", "", false},
      {"endless", {std::string(std::size_t{2} << 20, 'A')}, "服务器链接失败，请稍后重试", "", false},
      {"empty", {""}, "", "", false},
      {"nothing", Gift({"5#1"}), "", "", true},
      {"refused", Gift({"1#500"}, "已过期"), "", "已过期", true},
  };
  Enter(kTab);
  for (const auto& [code, answer, floating, box, staysUsed] : cases) {
    SCOPED_TRACE(code);
    AnswerCodesWith(answer);
    // Outlasts the floating message of the case before, which Floating() could otherwise still
    // find.
    Play("wait 3000");
    Redeem(code);
    EXPECT_EQ(Floating(), floating);
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(Save().DuiHuanMaDic.contains(code), staysUsed);
  }
  // The refused case also lists 500 gold, so a zero here shows that a refusal overrides the gift
  // it comes with.
  EXPECT_EQ(Save().Gold, 0);
}

TEST_F(GiftCodeTest, AGiftNeverTakesAnything) {
  start.Gold = 1000;
  start.SynthMaterial = 10;
  start.PropNumberMap["1"] = 3;
  // Of these only 2#3 counts, so the stones go from 10 to 13. The value -2147483648 is the lowest
  // 32-bit integer, whose negation does not fit the type.
  AnswerCodesWith(Gift({"1#-5000", "2#-2147483648", "11#-7", "1#0", "3#-7", "2#3"}));
  Enter(kTab);
  Redeem("spring");
  EXPECT_EQ(Floating(), "获得合成石x3");
  EXPECT_EQ(Save().Gold, 1000);
  EXPECT_EQ(Save().SynthMaterial, 13);
  EXPECT_EQ(Save().GetPropNumber("1"), 3);
}

TEST_F(GiftCodeTest, AGiftLandsWholeOrNotAtAllAndOnlyThenUsesTheCode) {
  TakeAwayRandomNumbers();
  // Gold stands before the pieces, so a gift applied entry by entry would leave 500 gold behind
  // when a later entry fails. The comparison with `before` would catch that.
  AnswerCodesWith(Gift({"1#500", "3#7", "3#8", "12#2"}));
  Enter(kTab);
  const std::string before = game->StoredSave();
  Redeem("spring");
  EXPECT_EQ(Floating(), "礼包发放失败，请稍后重试");
  EXPECT_EQ(game->StoredSave(), before);
  EXPECT_EQ(log.Count("no random numbers"), 1);

  // The same running game gets its random numbers back, so the second try also proves that the
  // failed one did not use up the code.
  hasRandomNumbers = true;
  Play("wait 3000");
  Redeem("spring");
  EXPECT_THAT(Floating(), testing::StartsWith("获得金币x500,光辉皮甲*1,"));
  EXPECT_EQ(Save().Gold, 500);
  EXPECT_EQ(Save().EquipageMap.size(), 2u);
  EXPECT_EQ(Save().GetPropNumber("2"), 2);
  EXPECT_TRUE(Save().DuiHuanMaDic.contains("spring"));
}

// The first of two quick presses on 取消 closes the box; the second was aimed at the box, and quits nothing beneath it,
// whether it is a tap or is held.
TEST_F(SettingTest, ASecondQuickPressOnTheGiftBoxsCancelLeavesTheSettingsOpen) {
  constexpr double kPressGap = 0.15;
  Enter(kTab);
  for (const double held : {0.0, 0.4}) {
    SCOPED_TRACE(held);
    Play("tap RedeemCode");
    Settle();
    const engine::Vec2 cancel = game->CenterOf(game->GetShown("window/noBtn"));
    const double pressedAt = engine::RealSeconds();
    game->Drag(cancel, cancel, 0);
    // The press itself takes time, so only what is left of the gap is waited for, and the second
    // press starts 0.15 seconds after the first began.
    game->Wait(pressedAt + kPressGap - engine::RealSeconds());
    game->Drag(cancel, cancel, held);
    game->Wait(1);
    ASSERT_FALSE(game->HasQuit());
    EXPECT_TRUE(game->FindShown("Setting/Quit"));
    EXPECT_FALSE(game->FindShown("window/input"));
  }
}

TEST_F(SettingTest, TheAdGiftComesThreeTimesADay) {
  Enter(kTab);
  for (int ad = 0; ad < 3; ++ad) WatchAd("LookAd");
  Play("expect Gold/Number 3000\nexpect Stones/Number 15");
  // Without this wait the refusal could come from the pause between ads instead of the daily
  // limit.
  LetAdCooldownPass();
  ExpectRefusal("tap LookAd", "当日观看广告福利已看完");
}

TEST_F(SettingTest, VolumesApplyAtOnceAndQuittingKeepsThem) {
  Enter(kTab);
  Play("tap Setting/BgVoice");
  EXPECT_NEAR(UIManager::GetInstance().bgAudio->Volume(), 0.5f, 0.01f);
  // The second source still reads 0 here, which shows that the two volumes are set separately.
  EXPECT_EQ(UIManager::GetAudioSource().Volume(), 0);
  Play("tap Setting/Voice");
  EXPECT_NEAR(UIManager::GetAudioSource().Volume(), 0.5f, 0.01f);

  Play("tap Setting/Quit");
  EXPECT_TRUE(game->HasQuit());
  Resume(kTab);
  EXPECT_NEAR(Save().BgVoice, 0.5f, 0.01f);
  EXPECT_NEAR(Save().Voice, 0.5f, 0.01f);
}

}  // namespace
