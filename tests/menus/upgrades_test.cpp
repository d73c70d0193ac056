/*
 * Checks how roles and talents rise through gold and ads, where they stop, and how their bonuses
 * are worded. The game tests fill `start`, let Enter store it and open a tab, then tap and compare
 * the window's text with the save. Where the time between two presses matters, they press with
 * Drag at a fixed point and do the waiting themselves. The last test calls the text functions
 * directly, without a game.
 */
#include "engine/core/time.h"
#include "engine/widgets/toggle.h"
#include "menus/menu_test.h"
#include "menus/roles/role_list.h"
#include "menus/talents/talent.h"

namespace {

using RolesTest = test::MenuTest;
using TalentsTest = test::MenuTest;

TEST_F(RolesTest, ALockedRoleIsOnlyPreviewedAndAnAdClosedEarlyUnlocksNothing) {
  start.Gold = 5000;
  Enter();
  // A script may ask for this before the window has shown a role.
  game->GetShown("Page/Role").Get<RoleList>().UpdateAttribute();
  Play("tap Role/2\nexpect Info/Status/Text 未解锁\nexpect Info/Btn/Text +1000");
  EXPECT_EQ(game->Read("Info/NameAndGrade"), "贩剑\n等级：0");
  EXPECT_EQ(game->Read("Detail/Info/Attribute/Info"),
            " 1. 冰伤害增加5% \n <color='#616165'>2. 施法范围增加4%</color>            <color='red'>(3级解锁)</color>");
  EXPECT_FALSE(game->FindShown("CombatBtn"));

  Settle();
  game->TapAt(game->CenterOf(game->GetShown("Info/Btn")));
  // The ad is closed through its own button before it has ended. The long wait leaves room for a
  // late reward, which would show up as an entry for role 2 in the save.
  Play("tap Info/Quit\ntap 2/UnLockBtn\nuntil AdCard\ntap AdCard/Panel/Close\nwait 6000");
  // The full 5000 also shows that pressing Info/Btn on a locked role bought nothing.
  EXPECT_EQ(Save().Gold, 5000);
  EXPECT_FALSE(Save().RoleGradeMap.contains(2));
}

TEST_F(RolesTest, UpgradesCostGoldAndEndAtTheTopGrade) {
  start.RoleGradeMap = {{1, 9}};
  start.Gold = 24'999;
  Enter();
  Play("tap Role/1");
  ExpectRefusal("tap Info/Btn", "金币不足!");

  // The second tap comes before the first has had its effect.
  Save().SetGoldCnt(30'001);
  const engine::Vec2 button = game->CenterOf(game->GetShown("Info/Btn"));
  game->Drag(button, button, 0);
  game->TapAt(button);
  // Both taps came at grade 9, yet the grade stops at 10 and does not reach 11.
  EXPECT_EQ(Save().RoleGradeMap.at(1), 10);
  Play("expect Detail/Gold/Number 30000\nexpect Info/Btn/Text max\nexpect 1/Summary 等级 10");
  EXPECT_EQ(game->Read("Detail/Info/Attribute/Info"), " 1. 物理伤害增加50% \n 2. 经验加成50%            ");
}

// The page that an upgrade redraws stays in view, so each of quick taps counts.
TEST_F(RolesTest, QuickTapsOnAnUpgradeEachCount) {
  constexpr double kTapGap = 0.15;
  const struct {
    const char* tab;
    const char* open;
    const char* button;
    std::function<int()> level;
  } cases[] = {
      {"Horizantal/Role", "tap Role/1", "Info/Btn", [this] { return Save().RoleGradeMap.at(1); }},
      {"Horizantal/Talent", "", "Detail/Btn", [this] { return Save().GetTalentLevel(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    start.Gold = 100'000;
    // Each case starts from a save made anew from `start`, so nothing raised in the case before
    // carries over.
    Enter(c.tab);
    Play(c.open);
    Settle();
    // The starting levels differ, 1 for the role and 0 for the talent, so the test compares the
    // rise and not a fixed level.
    const int before = c.level();
    const engine::Vec2 button = game->CenterOf(game->GetShown(c.button));
    for (int tap = 0; tap < 3; ++tap) {
      game->Drag(button, button, 0);
      // Two frames are taken off for the press itself, which keeps the taps about 0.15 seconds
      // apart.
      game->Wait(kTapGap - 2 * game->kFrameSeconds);
    }
    game->Wait(0.1);
    EXPECT_EQ(c.level(), before + 3);
  }
}

// A deliberate tap soon after the one that opened a role's card lands on its upgrade.
TEST_F(RolesTest, ATapSoonAfterTheOneThatOpenedACardUpgrades) {
  constexpr double kDeliberate = 0.35;
  start.Gold = 100'000;
  Enter();
  Settle();
  const engine::Vec2 card = game->CenterOf(game->GetShown("Role/1"));
  const double openedAt = engine::RealSeconds();
  game->Drag(card, card, 0);
  // Half of the time lets the card open far enough for its button to be found. The wait after that
  // is measured from the first press, so the second lands 0.35 seconds after it however long the
  // steps between took.
  game->Wait(kDeliberate / 2);
  const engine::Vec2 upgrade = game->CenterOf(game->GetShown("Info/Btn"));
  game->Wait(openedAt + kDeliberate - engine::RealSeconds());
  game->Drag(upgrade, upgrade, 0);
  game->Wait(0.2);
  EXPECT_EQ(Save().RoleGradeMap.at(1), 2);
}

TEST_F(TalentsTest, GoldAndThreeAdsADayRaiseALevelEach) {
  // The first level costs 100 and leaves 249, one short of the 250 that the next one costs. The
  // refusal below therefore tests the exact edge, and the three ads that follow bring the level
  // from 1 to 4 with the gold still at 249.
  start.Gold = 349;
  Enter("Horizantal/Talent");
  EXPECT_EQ(game->Read("Detail/Name/Text"), "天生神力");
  Play("tap Detail/Btn\nexpect Detail/Name/Text 天生神力+1\nexpect NextAttribute/Info 攻击+2.0%\nexpect Btn/Text x250");
  ExpectRefusal("tap Detail/Btn", "金币不足");

  for (int ad = 0; ad < 3; ++ad) WatchAd("Detail/AdBtn");
  Play("expect 1/Icon/Grade/Number 4");
  EXPECT_EQ(Save().Gold, 249);
  LetAdCooldownPass();
  ExpectRefusal("tap Detail/AdBtn", "当日观看升级天赋已看完");
}

TEST_F(TalentsTest, NothingRaisesATalentPastItsTopLevel) {
  start.Gold = 1'000'000;
  start.TalentLevelMap = {{2, 50}};
  Enter("Horizantal/Talent");
  // The ad is started for talent 1, and talent 2, already at its top level, is selected while it
  // plays. The reward then falls due with another talent selected than the one it was started for,
  // and neither level may change.
  WatchAd("Detail/AdBtn", [this] { game->GetShown("Content/2").Get<engine::Toggle>().SetOn(true); });
  EXPECT_EQ(Save().GetTalentLevel(1), 0);
  EXPECT_EQ(Save().GetTalentLevel(2), 50);

  Play("expect Detail/Btn/Text Max\nexpect ThisAttribute/Info 生命+150.0%");
  ExpectRefusal("tap Detail/Btn\ntap Detail/AdBtn", "");
}

TEST(BonusTexts, FollowTheirColumnsOrderAndNumberForms) {
  PlanTable::RoleUpgrade role;
  role.Scope = 1.5f;
  role.HpAdd = 2;
  role.IceAdd = -1;
  // The list follows its own order and not that of the assignments: recovery comes before scope
  // although it was set later. The negative ice bonus is left out.
  EXPECT_EQ(RoleList::GetAttributeStrList(role), (std::vector<std::string>{"生命恢复增加2", "拾取范围增加1.5%"}));

  PlanTable::TalentDetail talent;
  EXPECT_EQ(Talent::ToStr(&talent), "");
  talent.Hp = 1234.46f;
  // The number is rounded to one decimal and gets a comma for thousands, so 1234.46 becomes
  // 1,234.5.
  EXPECT_EQ(Talent::ToStr(&talent), "生命+1,234.5%");
  talent.ATKAdd = 1;
  // Hp is still set here, but the text names one bonus only, and attack goes before health.
  EXPECT_EQ(Talent::ToStr(&talent), "攻击+1.0%");
}

}  // namespace
