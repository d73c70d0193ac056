#include "engine/ui/image.h"
#include "gamedata/global_config.h"
#include "menus/menu_test.h"
#include "shell/ui/ui_manager.h"

namespace {

using Choice = std::pair<int, int>;  // A map and a difficulty.

class MainMenuTest : public test::MenuTest {
 protected:
  void StartWithPass(int map, int kind) { (start.LevelMap[map] = std::make_shared<Data::Level>())->PassKind = kind; }

  // What a run does to the menu when it ends in success.
  void WinChosenLevel() {
    UIManager::ClosePanel(UIManager::UIType::Option);
    DataBase::PassLevel(GlobalConfig::Level->LevelId, GlobalConfig::Level->Kind);
    UIManager::OpenPanel(UIManager::UIType::Option);
    game->RunFrame();
  }

  static Choice Chosen() { return {GlobalConfig::Level->LevelId, GlobalConfig::Level->Kind}; }
};

TEST_F(MainMenuTest, EachTabShowsItsPanelAlone) {
  const std::string tabs[] = {"Horizantal/Role",     "Horizantal/Level",  "Horizantal/StartGame",
                              "Horizantal/Equipage", "Horizantal/Talent", "Vertical/Setting"};
  Enter();
  for (const std::string& open : tabs) {
    game->Tap(open);
    for (const std::string& tab : tabs) {
      EXPECT_EQ(game->FindShown("Page" + tab.substr(tab.find('/'))) != nullptr, tab == open) << open << ", " << tab;
      EXPECT_EQ(game->FindShown(tab + "/Glow") != nullptr, tab == open) << open << ", " << tab;
    }
  }
}

TEST_F(MainMenuTest, LockedLevelsCannotBeChosenButShowTheirSkills) {
  Enter("Horizantal/Level");
  ExpectRefusal("tap Content/9", "");
  ExpectRefusal("tap HardArea/2", "");
  Play("tap UnLockSkill/冲锋\nexpect SkillDetail/Info/Title 冲锋\nexpect Info/About 向前移动\ntap SkillDetail");
  EXPECT_FALSE(game->FindShown("SkillDetail"));
  EXPECT_EQ(Chosen(), Choice(1, 1));
}

TEST_F(MainMenuTest, EachWinMarksItsCardAndSelectsTheLevelThatItOpens) {
  Enter("Horizantal/StartGame");
  WinChosenLevel();
  Play("expect Board/Name 第2关\ntap Horizantal/Level");
  EXPECT_TRUE(game->FindShown("Content/1/Pass"));
  EXPECT_FALSE(game->FindShown("Content/1/Check"));
  EXPECT_TRUE(game->FindShown("Content/2/Check"));
  EXPECT_FALSE(game->FindShown("Content/2/Disable"));
  EXPECT_TRUE(game->FindShown("Content/3/Disable"));

  for (int wins = 1; wins < 27; ++wins) {
    ASSERT_EQ(Chosen(), Choice(wins % 9 + 1, wins / 9 + 1));
    WinChosenLevel();
  }
  EXPECT_EQ(Chosen(), Choice(9, 3));
  EXPECT_TRUE(game->GetShown("Content/9/XingBase/3").Get<engine::Image>().IsEnabled());
}

TEST_F(MainMenuTest, EachMapKeepsItsDifficultyAndTheChoiceSurvivesARestart) {
  for (int map = 1; map <= 9; ++map) StartWithPass(map, map == 1 ? 2 : 1);
  Enter("Horizantal/Level");
  Play("tap Content/2\ntap HardArea/2\ntap Content/3");
  EXPECT_EQ(Chosen(), Choice(3, 1));
  ExpectRefusal("tap HardArea/2", "");
  Play("tap Content/2");
  EXPECT_EQ(Chosen(), Choice(2, 2));
  EXPECT_FALSE(game->FindShown("Content/2/Pass"));

  Resume("Horizantal/Level");
  EXPECT_EQ(Chosen(), Choice(2, 2));
  EXPECT_TRUE(game->FindShown("Content/2/Check"));
}

TEST_F(MainMenuTest, EntriesWithoutRowsArePassedOverAndStayInTheSave) {
  start.CheckLevelId = start.CheckRoleIndex = 99;
  start.CheckLevelKind = 7;
  StartWithPass(99, 3);
  start.RoleGradeMap = {{2, 99}, {99, 1}};
  start.TalentLevelMap = {{1, 999}, {2, -5}, {99, 1}};
  start.EquipageMap = {{"unknown", 999}, {"helmet", 1}};
  start.UsedEquipage = {{"Ring", "unknown"}, {"Shoe", "sold"}, {"Tail", "unknown"}};
  setup.save = DataBase::RoleDataToString(start);
  const std::string before = DataBase::RoleDataToString(*DataBase::StringToRoleData(*setup.save));
  Enter();

  Play(R"(tap Role/2
          expect Info/Btn/Text max
          tap Info/Quit
          tap Horizantal/Talent
          tap Detail/Btn
          tap Content/2
          tap Detail/Btn
          tap Horizantal/Equipage
          tap Equipage/Ring
          tap List/UnpickBtn
          tap Bg/BatchAddBtn
          expect Bg/Count 1/18
          tap Bg/QuitBtn
          tap Horizantal/StartGame
          tap StartBtn
          until PlayerCanvas
          wait 1000)");
  EXPECT_EQ(Chosen(), Choice(1, 1));
  EXPECT_EQ(GlobalConfig::RoleInformation->Id, 1);
  EXPECT_TRUE(GlobalConfig::Equipages.empty());
  EXPECT_EQ(game->StoredSave(), before);
}

}  // namespace
