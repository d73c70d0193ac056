#include <gmock/gmock.h>

#include "battle/run/game_info.h"
#include "gamedata/global_config.h"
#include "menus/gift_test.h"
#include "playtest/run_setup.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// One player from the first start on, with nothing prepared in the save.
class JourneyTest : public test::GiftTest {
 protected:
  static constexpr int kHelmet2 = 2;

  // Sets out, and comes back the winner of the chosen level with that loot.
  void WinRun(int gold, int stones) {
    const playtest::Run run = playtest::StartRun(*game);
    Play("stick 1 0 500");
    run.info->AddGoldNumber(gold);
    run.info->AddDiamondNumber(stones);
    run.info->GameOverCount(/*isPass=*/true);
    Play("wait 1000\ntap Success/Submit/Text\nuntil StartBtn\nwait 100");
  }
};

TEST_F(JourneyTest, WhatARunAndACodeBringIsSpentAndAllOfItLasts) {
  AnswerCodesWith(Gift({"3#1", "3#1", "3#6", "3#6", "3#6"}));
  Boot();
  Play("tap zhengce/Yes\ntap WelcomePage/Start\nwait 100");
  WinRun(100, 12);
  Play(R"(expect Gold/Number 100
          expect Board/Name 第2关
          tap Horizantal/Level
          tap Content/1
          tap Horizantal/StartGame
          expect Board/Name 第1关
          tap Vertical/Setting)");
  Redeem("spring");

  // Of three chest pieces one is sold and two go in a batch; two helmets make the better one that is worn.
  Play(R"(tap Horizantal/Equipage
          tap item_0/1
          tap Bg/SellBtn
          expect List/Gold/Number 120
          tap List/SynthBtn
          tap item_0/3/Icon
          tap Bg/SynthBtn
          tap Bg/QuitBtn
          tap item_0/1
          tap UsedBtn
          tap UnpickBtn
          tap BatchAddBtn
          tap Bg/SellBtn
          expect floatMsg/Text 出售成功! 金币+40)");

  Resume("Horizantal/Equipage");
  Play("expect List/Gold/Number 160\nexpect Stones/Number 2\ntap item_0/1\nexpect UsedBtn/Text 卸下\ntap Bg/QuitBtn");
  EXPECT_EQ(Save().EquipageMap.size(), 1u);
  EXPECT_TRUE(Save().DuiHuanMaDic.contains("spring"));

  Play("tap Horizantal/Level\nuntil Content/1/Check\ntap Content/2");
  playtest::StartRun(*game);
  EXPECT_EQ(GlobalConfig::Level->LevelId, 2);
  EXPECT_THAT(GlobalConfig::Equipages, ElementsAre(Field(&PlanTable::Equip::Id, kHelmet2)));
}

}  // namespace
