/*
 * Plays the main menu: its tabs, the choice of map and difficulty, the sounds of its toggles and
 * its handling of ads and of odd saves. Tests prepare the starting save, enter a tab and tap by
 * path, then read the chosen level from GlobalConfig, which the menu and a run share. Anything
 * that must be in place when the game boots, such as the sound output that counts clicks, goes
 * into the setup before Enter.
 */
#include "engine/audio/sound_output.h"
#include "engine/ui/image.h"
#include "gamedata/global_config.h"
#include "menus/menu_test.h"
#include "shell/ui/ui_manager.h"

namespace {

using Choice = std::pair<int, int>;  // A map and a difficulty.

// Counts the clicks of the menu's toggles.
struct ClickCount final : engine::SoundOutput {
  Voice Play(const engine::AudioClip& clip, float, bool) override {
    // Counts by the name of the clip, so music and other effects leave the number alone.
    if (clip.Name() == "按钮") ++clicks;
    return kNoVoice;
  }
  void SetVolume(Voice, float) override {}
  void Stop(Voice) override {}

  int clicks = 0;
};

class MainMenuTest : public test::MenuTest {
 protected:
  void StartWithPass(int map, int kind) { (start.LevelMap[map] = std::make_shared<Data::Level>())->PassKind = kind; }

  // What a run does to the menu when it ends in success.
  void WinChosenLevel() {
    // The panel is closed first and opened again after the win is recorded, so that it selects its
    // level from the new progress. The frame at the end lets it settle before a test looks.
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
      // Cutting at the slash turns "Horizantal/Role" into "Page/Role". After each tap the six
      // panels and their glows are checked, so a panel left open fails as well as one that does
      // not open.
      EXPECT_EQ(game->FindShown("Page" + tab.substr(tab.find('/'))) != nullptr, tab == open) << open << ", " << tab;
      EXPECT_EQ(game->FindShown(tab + "/Glow") != nullptr, tab == open) << open << ", " << tab;
    }
  }
}

// A tap just after an ad has gone, at its end or by its X, was aimed at the ad and opens nothing beneath it. Once what
// the ad covered has settled, it takes taps again.
TEST_F(MainMenuTest, ATapJustAfterAnAdHasGoneOpensNothingBeneath) {
  constexpr double kSoon = 0.15;
  const struct {
    // An empty opened marks a button that shows no window. It quits the game instead, and the test
    // checks for that separately.
    const char *tab, *adButton, *beneath, *opened;
    bool byItsX;
  } cases[] = {
      {"Vertical/Setting", "LookAd", "Setting/Quit", "", false},
      {"Vertical/Setting", "LookAd", "Setting/Quit", "", true},
      {"Horizantal/Role", "2/UnLockBtn", "Role/3", "Info/Quit", false},
      {"Horizantal/Role", "2/UnLockBtn", "Role/4", "Info/Quit", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.beneath) + (c.byItsX ? " by its X" : " at its end"));
    Enter(c.tab);
    // Looked up before the ad opens, while the button is still in view.
    const engine::Vec2 spot = game->CenterOf(game->GetShown(c.beneath));
    Play(std::string("tap ") + c.adButton + "\nuntil AdCard");
    if (c.byItsX) {
      Settle();
      const engine::Vec2 close = game->CenterOf(game->GetShown("AdCard/Panel/Close"));
      game->Drag(close, close, 0);
    } else {
      game->RunUntil([this] { return !game->FindShown("AdCard"); });
    }
    ASSERT_FALSE(game->FindShown("AdCard"));
    game->Wait(kSoon);
    // Pressed and released at once on the remembered spot. The second of waiting afterwards gives
    // a window opened by mistake time to show.
    game->Drag(spot, spot, 0);
    game->Wait(1);
    EXPECT_FALSE(game->HasQuit());
    // A game that has quit can take no more taps, so the round ends here with its failure already
    // noted.
    if (game->HasQuit()) continue;
    EXPECT_FALSE(*c.opened && game->FindShown(c.opened));

    if (!*c.opened) continue;
    // The same spot now works, so it was the moment and not the place that made the first tap
    // fail.
    game->TapAt(spot);
    EXPECT_TRUE(game->FindShown(c.opened));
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

  // One win is already in. The maps are run through at one difficulty before the next: after 8
  // wins the choice is map 9 at 1, after 9 it is map 1 at 2. The 27th win has nothing further to
  // open and stays at map 9 and 3.
  for (int wins = 1; wins < 27; ++wins) {
    ASSERT_EQ(Chosen(), Choice(wins % 9 + 1, wins / 9 + 1));
    WinChosenLevel();
  }
  EXPECT_EQ(Chosen(), Choice(9, 3));
  EXPECT_TRUE(game->GetShown("Content/9/XingBase/3").Get<engine::Image>().IsEnabled());
}

TEST_F(MainMenuTest, EachMapKeepsItsDifficultyAndTheChoiceSurvivesARestart) {
  // A map opens at a difficulty once the map before it is won there. Map 1 is won at 2, which
  // opens 2 on map 2, but map 2 is won at 1 only, so map 3 refuses it.
  for (int map = 1; map <= 9; ++map) StartWithPass(map, map == 1 ? 2 : 1);
  Enter("Horizantal/Level");
  Play("tap Content/2\ntap HardArea/2\ntap Content/3");
  EXPECT_EQ(Chosen(), Choice(3, 1));
  ExpectRefusal("tap HardArea/2", "");
  Play("tap Content/2");
  EXPECT_EQ(Chosen(), Choice(2, 2));
  // The mark follows the chosen difficulty: map 2 is won at 1 but not at 2.
  EXPECT_FALSE(game->FindShown("Content/2/Pass"));

  Resume("Horizantal/Level");
  EXPECT_EQ(Chosen(), Choice(2, 2));
  EXPECT_TRUE(game->FindShown("Content/2/Check"));
}

// A toggle is silent when it first turns on, so that the menu makes no sound by selecting its defaults. A tap on the
// one that is on already selects it again, and clicks as well.
TEST_F(MainMenuTest, EachTapOfATabACardOrADifficultyClicksOnceFromItsSecondTurningOn) {
  // Has to be provided before the first scene, as the toggles that turn on with the menu would
  // otherwise go uncounted. The cast below relies on this object being the one installed.
  setup.beforeFirstScene = [] { engine::Provide<engine::SoundOutput>(std::make_unique<ClickCount>()); };
  for (int map = 1; map <= 9; ++map) StartWithPass(map, 3);  // Every difficulty is open.
  Enter("Horizantal/Level");
  const auto clicks = [] { return static_cast<ClickCount&>(engine::Service<engine::SoundOutput>()).clicks; };
  EXPECT_EQ(clicks(), 0);

  struct Tap {
    std::string path;
    int clicks;
  };
  const auto play = [&](std::initializer_list<Tap> taps) {
    for (const Tap& tap : taps) {
      const int before = clicks();
      game->Tap(tap.path);
      EXPECT_EQ(clicks() - before, tap.clicks) << tap.path;
    }
  };
  // Content/2 is silent at its first tap and clicks at its second. Content/1 clicks twice in a
  // row, the second time while it is already on. Talent and StartGame turn on here for the first
  // time and make no sound.
  play({{"HardArea/2", 1},
        {"Content/2", 0},
        {"HardArea/3", 1},
        {"Content/1", 1},
        {"Content/1", 1},
        {"Content/2", 1},
        {"Horizantal/Role", 1},
        {"Horizantal/Talent", 0},
        {"Horizantal/Level", 1},
        {"Horizantal/StartGame", 0}});
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const int before = clicks();
    Play("tap StartBtn\nuntil PlayerCanvas\ntap GameInfo/Pause\ntap PopUp/Restart\nuntil StartGame/StartBtn");
    // Coming back from a run selects the toggles again without a tap, and that must stay silent.
    EXPECT_EQ(clicks(), before);
    // Talent and StartGame click this time: that they were once on is remembered across the run.
    play({{"Horizantal/Level", 1},
          {"Content/1", 1},
          {"HardArea/1", 1},
          {"HardArea/1", 1},
          {"Content/2", 1},
          {"Horizantal/Talent", 1},
          {"Horizantal/StartGame", 1}});
  }
}

TEST_F(MainMenuTest, EntriesWithoutRowsArePassedOverAndStayInTheSave) {
  // Ids of 99 and 999 stand for entries that the tables lack, next to a grade and talent levels
  // out of range and worn slots whose piece is unknown or not owned.
  start.CheckLevelId = start.CheckRoleIndex = 99;
  start.CheckLevelKind = 7;
  StartWithPass(99, 3);
  start.RoleGradeMap = {{2, 99}, {99, 1}};
  start.TalentLevelMap = {{1, 999}, {2, -5}, {99, 1}};
  start.EquipageMap = {{"unknown", 999}, {"helmet", 1}};
  start.UsedEquipage = {{"Ring", "unknown"}, {"Shoe", "sold"}, {"Tail", "unknown"}};
  setup.save = DataBase::RoleDataToString(start);
  // Taken after one reading and writing, so the comparison at the end allows for what that alone
  // changes in the text.
  const std::string before = DataBase::RoleDataToString(*DataBase::StringToRoleData(*setup.save));
  Enter();

  // The taps go through each screen that reads these entries. The batch sale counts 1 piece, the
  // helmet, and passes over the unknown one.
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
  // The choice falls back to the first level and role for the run, while the last check shows that
  // the stored save still holds the odd entries.
  EXPECT_EQ(Chosen(), Choice(1, 1));
  EXPECT_EQ(GlobalConfig::RoleInformation->Id, 1);
  EXPECT_TRUE(GlobalConfig::Equipages.empty());
  EXPECT_EQ(game->StoredSave(), before);
}

}  // namespace
