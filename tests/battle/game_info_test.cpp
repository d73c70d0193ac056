#include <fmt/core.h>

#include "battle/enemies/drops.h"
#include "battle/run/pause_popup.h"
#include "battle/run/upgrade_choice.h"
#include "battle/weapons/skill_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/slider.h"
#include "platform/storage/database.h"
#include "protocol/net/net_ui.h"
#include "run_test.h"
#include "shell/resources/scene_loader.h"
#include "shell/ui/tips_manager.h"
#include "shell/widgets/rect_transform_extensions.h"

namespace {

using engine::Vec2;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GameInfoTest : public test::RunTest {
 protected:
  // Plays as a person might until the run has a result: takes the first card, and walks to and fro or not at all.
  void PlayToResult(bool walks) {
    for (int turn = 0; turn < 2000 && run->GetState() != State::Result; ++turn) {
      if (run->GetState() == State::Choosing) game->Tap(Card(0));
      Walk({turn % 2 ? 1 : -1, 0}, walks ? 1 : 0.05);
      if (!walks) game->Wait(0.5);
    }
    ASSERT_EQ(run->GetState(), State::Result);
  }

  void Enter(State state) {
    if (state == State::Paused) game->Tap("GameInfo/Pause");
    if (state == State::Choosing || state == State::Frozen) run->Upgrade();
    if (state == State::Frozen) game->Tap(Card(1));
    if (state == State::Result) hero->HarmByEnemyName(1e6);
    ASSERT_EQ(run->GetState(), state);
  }

  // Closes the run as "restart" does, also in the states that show no such button.
  void Close() {
    run->GetNode().Get<PausePopup>("PauseCanvas").onRestart.Emit();
    game->RunFrame();
  }

  // A run with timers, tweens, shots, a status effect and a pickup under way.
  void StartBusyRun() {
    level.Conditions01 = 1;
    StartRun();
    level = RowOf<PlanTable::Level>(1);
    hero->Attribute.Def = 1000;
    for (const int weapon : {2, 3, 9, 14}) Gain(weapon);
    for (const int skill : {18, 19, 21}) hero->PlaySuperSkill(RowOf<PlanTable::SkillCategory>(skill));
    for (const int boss : {26, 27, 28}) Spawn(RowOf<PlanTable::Monster>(boss), {150, boss - 27}, MonsterType::Boss);
    Spawn(dummy, {20, 0}).GetNode().Get<EnemyMotor>().PlayAnim(*SkillManager::GetSkillDetail(6, 1), 9);
    game->Wait(0.8);
    PlanTable::Monster carrier = dummy;
    carrier.Drop1 = "8#1";
    carrier.Dropweight1 = 1000;
    Drops::DropItem(carrier, hero->GetNode().Position(), world->Get("ItemRoot"));
    game->Wait(0.1);
  }

  auto StoredSave() const { return DataBase::StringToRoleData(game->StoredSave()); }

  // Gains a weapon or a book by so many levels, one choice at a time, as if its card were tapped each time.
  void Pick(bool isBook, int categoryId, int levels) {
    for (int i = 0; i < levels; ++i) {
      run->Upgrade();
      const int level = isBook ? LevelOf(hero->MagicBookDic(), categoryId) : LevelOf(hero->SkillDic(), categoryId);
      run->GetNode().Get<UpgradeChoice>("UploadCanvas").onPick.Emit({isBook, categoryId, level + 1});
      run->StartGame();
    }
  }

  // The slots of the bar, "1" to "10": the icon and the length of the gauge of each, or "-" while it is empty.
  std::string Bar() const {
    std::string bar;
    for (const engine::Node& slot : run->GetNode().Get("GameInfo/GoodsRoot").Children()) {
      const engine::Node& content = slot.Get("Content");
      bar += content.Get<engine::CanvasGroup>().alpha == 0
                 ? "- "
                 : fmt::format("{} {} ", SpriteName(content.Get<engine::Image>()),
                               RectTransformExtensions::GetWidth(content.Get("Grade/item").GetRect()));
    }
    return bar;
  }

  // The icons of the weapons that the pause popup lists.
  std::string PausedWeapons() {
    game->Tap("GameInfo/Pause");
    std::string icons;
    for (const engine::Node& entry : game->GetShown("PopUp/SkillList/Content").Children()) {
      if (entry.IsActive()) icons += SpriteName(entry.Get<engine::Image>("Icon")) + " ";
    }
    game->Tap("PopUp/Continue");
    return icons;
  }

  static std::string SpriteName(const engine::Image& image) { return image.sprite ? image.sprite->Name() : "?"; }

  static constexpr State kStates[] = {State::Running, State::Paused, State::Choosing, State::Frozen, State::Result};

  // A window that opens over the run by itself, and the commands that close it.
  struct Window {
    const char* window;
    std::function<void()> open;
    std::string close;
  };
};

TEST_F(GameInfoTest, ARunIsPlayedToSuccessAndItsRewardsAreSaved) {
  level.Conditions01 = 12;
  level.Boss02 = level.Boss03 = 0;
  level.EnemyHpAdd = level.EnemyDcAdd = -80;
  StartRun();
  PlayToResult(true);

  const int gold = run->GoldNumber();
  EXPECT_GT(gold, 0);
  EXPECT_THAT(TimesOf("通关音效"), SizeIs(1));
  EXPECT_EQ(game->Read("Gold/Info"), "     获得金币：  " + std::to_string(gold));
  EXPECT_EQ(game->Read("Grade/Info"), "     到达等级： " + std::to_string(GlobalConfig::Grade - 1));

  // What the magnet reaches still lands while the result screen settles.
  Settle();
  const int credited = run->GoldNumber();
  const int creditedStones = run->DiamondNumber();
  EXPECT_GE(credited, gold);
  Play("tap Success/Submit/Text\n until StartGame/StartBtn\n quit");
  EXPECT_FALSE(world || run);
  EXPECT_EQ(StoredSave()->Gold, credited);
  EXPECT_EQ(StoredSave()->SynthMaterial, creditedStones);
  EXPECT_EQ(StoredSave()->CheckLevelId, 2);
}

TEST_F(GameInfoTest, ARunIsPlayedToFailureThroughItsOneRevive) {
  level = RowOf<PlanTable::Level>(27);
  StartRun();
  PlayToResult(false);
  Play("expect AdResurgenceBtn/Count (1/1)\n tap AdResurgenceBtn\n until AdCard\n until SteeringWheelArea/Hint");
  Walk({0, 1}, 0.1);
  hero->HarmByEnemyName(1e6);
  EXPECT_EQ(hero->Hp(), hero->Attribute.GetNumber(PlayerAttribute::Type::Hp));

  PlayToResult(false);
  Play("wait 60000\n expect AdResurgenceBtn/Count (0/1)\n tap AdResurgenceBtn\n wait 500");
  EXPECT_FALSE(game->FindShown("AdCard"));
  hero->Attribute.GoldCoefficient = 50;
  run->AddGoldNumber(7 - run->GoldNumber());
  run->AddDiamondNumber(2 - run->DiamondNumber());
  Play("tap Fail/RestartBtn\n until StartGame/StartBtn\n quit");
  EXPECT_EQ(StoredSave()->Gold, 10);
  EXPECT_EQ(StoredSave()->SynthMaterial, 2);
  EXPECT_THAT(StoredSave()->LevelMap, IsEmpty());
}

TEST_F(GameInfoTest, EachStateShowsItsPanelsAndAnswersOnlyItsOwnInput) {
  struct Case {
    State state;
    std::string shown;
    State afterLostFocus;
    State afterPauseButton;
    State afterStick;
  };
  using enum State;
  const Case cases[] = {
      {Running, "", Paused, Paused, Running},
      {Paused, "PauseCanvas ", Paused, Running, Paused},
      {Choosing, "UploadCanvas PropCanvas PlayerInfoCanvas ", Choosing, Choosing, Choosing},
      {Frozen, "Hint ", Frozen, Frozen, Running},
      {Result, "OverCountCanvas PropCanvas PlayerInfoCanvas ", Result, Result, Result},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    const auto after = [&](const std::function<void()>& input) {
      StartRun();
      Enter(c.state);
      Settle();
      input();
      game->Wait(0.1);
      const State state = run->GetState();
      Close();
      return state;
    };
    after([&] {
      std::string shown;
      for (const std::string panel :
           {"PauseCanvas", "UploadCanvas", "OverCountCanvas", "PropCanvas", "PlayerInfoCanvas", "Hint"}) {
        if (game->FindShown(panel)) shown += panel + " ";
      }
      EXPECT_EQ(shown, c.shown);
      const auto progress = [this] {
        return std::tuple(GlobalConfig::TimeCountInt, run->LevelSchedule(), Enemies()[0]->Position().x);
      };
      const auto before = progress();
      game->Wait(2.1);
      EXPECT_EQ(progress() == before, c.state != Running);
    });
    EXPECT_EQ(after([] { engine::TheInput().Push(engine::WindowInput::FocusLost); }), c.afterLostFocus);
    EXPECT_EQ(after([this] { game->TapAt(game->CenterOf(game->GetShown("GameInfo/Pause"))); }), c.afterPauseButton);
    EXPECT_EQ(after([this] { game->Drag({60, 60}, {20, 20}, 0.2); }), c.afterStick);
  }
}

TEST_F(GameInfoTest, ABossHoldsTheWavesBackFromItsWarningToItsDeath) {
  level.Conditions01 = level.Conditions02 = 2;
  level.Conditions03 = 4;
  role.StartingSkillId = 0;
  StartRun();
  hero->Attribute.Def = 1000;
  hero->Attribute.ExpCoefficient = -100;
  EXPECT_THAT(Enemies(), SizeIs(7));
  EXPECT_EQ(game->GetShown("Schedule/BossList").ChildCount(), 2);

  Play("until BossBg/Banner\n tap GameInfo/Pause\n expect PopUp/Schedule 当前进度:2/4\n wait 2700");
  EXPECT_THAT(Enemies(), SizeIs(14));
  Play("wait 300\n tap PopUp/Continue\n wait 10000");
  ASSERT_THAT(Enemies(), SizeIs(15));
  EXPECT_THAT(Enemies().back()->name, HasSubstr("Boss-26-"));
  EXPECT_EQ(run->LevelSchedule(), 2);

  Enemies().back()->Get<EnemyStatusInfo>().DeductHp(1e6);
  EXPECT_FALSE(game->FindShown("BossBg"));
  Play("until BossBg/Banner\n wait 3100");
  Enemies().back()->Get<EnemyStatusInfo>().DeductHp(1e6);
  EXPECT_TRUE(DataBase::GetLevelIsPass(1, 1));
}

TEST_F(GameInfoTest, TheLastBossEndsTheRunOverTheChoiceThatItsExperienceOpens) {
  level.Boss01 = level.Boss02 = level.Boss03 = 0;
  StartEmptyRun();
  GlobalConfig::TimeCountInt = 50;
  Gain(1, 2);
  hero->AddSkillAtk(1, 1500);
  GlobalConfig::TimeCountInt = 125;
  Gain(6);
  hero->AddSkillAtk(6, 30);
  dummy.Exp = 10;
  Spawn(dummy, {300, 0}, MonsterType::Boss).DeductHp(1e6);
  ASSERT_EQ(GlobalConfig::Grade, 2);

  std::string rows;
  for (const engine::Node& row : game->GetShown("Success/Skill/Content").Children()) {
    for (const char* cell : {"1", "2", "3", "4", "5"}) rows += row.Get<engine::Text>(cell).GetText() + " ";
  }
  EXPECT_EQ(rows, "追魂刺 2 1.5k 01:15 20.0 冰龙破 1 30.0 00:00 30.0 ");
  Play("expect Time/Info 2分5秒\n expect Harm/Info 1530\n expect Enemy/Info 1");
  Play("wait 20\n tap Success/Submit/Text\n until StartGame/StartBtn");
  EXPECT_FALSE(run);
}

TEST_F(GameInfoTest, TheBarAndThePausePopupShowWhatTheHeroHasGainedInItsOrder) {
  struct Step {
    std::vector<std::pair<int, int>> weapons;  // Categories and levels gained.
    std::vector<std::pair<int, int>> books;
    std::string bar;
    std::string paused;
  };
  const Step steps[] = {
      {{}, {}, "追魂刺 7 - - - - - - - - - ", "追魂刺 "},
      {{{6, 3}, {1, 1}}, {{2, 2}}, "追魂刺 14 冰龙破 21 - - - 防御之书 14 - - - - ", "追魂刺 冰龙破 "},
      {{{9, 1}, {12, 10}, {15, 4}},
       {{4, 1}, {1, 5}, {13, 10}, {3, 7}},
       "追魂刺 14 冰龙破 21 毒爆 7 火球术 70 雷箭 28 防御之书 14 冰法之书 7 生命之书 35 冷却之书 70 强化之书 49 ",
       "追魂刺 冰龙破 毒爆 火球术 雷箭 "},
  };
  StartRun();
  spawner->SetEnabled(false);
  for (engine::Node* enemy : Enemies()) enemy->DestroyNow();
  for (const Step& step : steps) {
    for (const auto& [weapon, levels] : step.weapons) Pick(false, weapon, levels);
    for (const auto& [book, levels] : step.books) Pick(true, book, levels);
    EXPECT_EQ(Bar(), step.bar);
    EXPECT_EQ(PausedWeapons(), step.paused);
  }
}

// The counter is full at the wave of the last boss that has one; a boss without a wave or a monster has no mark.
TEST_F(GameInfoTest, EachBossIsMarkedAlongTheWaveCounterByItsShareOfTheLastBossWave) {
  struct Case {
    std::tuple<int, int, int> bosses;
    std::tuple<int, int, int> waves;
    std::string marks;  // The bosses' pictures and their places along the counter, then the waves that fill it.
  };
  const Case cases[] = {
      {{26, 27, 28}, {40, 80, 120}, "boss01 0.33 boss02 0.67 boss03 1.00 of 120"},
      {{26, 27, 28}, {10, 20, 0}, "boss01 0.50 boss02 1.00 of 20"},
      {{26, 0, 28}, {10, 20, 40}, "boss01 0.25 boss03 1.00 of 40"},
      {{26, 27, 9999}, {30, 60, 90}, "boss01 0.33 boss02 0.67 of 90"},
      {{28, 27, 26}, {30, 0, 0}, "boss03 1.00 of 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    std::tie(level.Boss01, level.Boss02, level.Boss03) = c.bosses;
    std::tie(level.Conditions01, level.Conditions02, level.Conditions03) = c.waves;
    StartEmptyRun();
    game->RunFrame();
    engine::Node& counter = run->GetNode().Get("GameInfo/Schedule");
    const float width = RectTransformExtensions::GetWidth(counter.Get("BossList").GetRect());
    std::string marks;
    for (engine::Node& mark : counter.Get("BossList").Children()) {
      marks += fmt::format("{} {:.2f} ", SpriteName(mark.Get<engine::Image>("Icon")),
                           mark.GetRect().AnchoredPosition().x / width);
    }
    EXPECT_EQ(marks + fmt::format("of {}", counter.Get<engine::Slider>().Max()), c.marks);
    LeaveRun();
  }
}

TEST_F(GameInfoTest, WavesComeEveryTwoSecondsFromTheRowOfTheHerosGrade) {
  role.StartingSkillId = 0;
  StartRun();
  std::string monsters;
  const auto nextWave = [&] {
    for (engine::Node* enemy : Enemies()) enemy->DestroyNow();
    const double seconds = TimeUntil([this] { return !Enemies().empty(); });
    monsters.clear();
    for (const auto* enemy : Enemies()) monsters += std::to_string(enemy->Get<EnemyStatusInfo>().GetMonster().Id);
    return seconds;
  };
  nextWave();
  EXPECT_NEAR(nextWave(), 2, kTwoFrames);
  EXPECT_EQ(monsters, "1111223");

  hero->AddExp(50);
  game->Tap(Card(1));
  Walk({1, 0}, 0.1);
  nextWave();
  EXPECT_EQ(monsters, "22222334");
}

TEST_F(GameInfoTest, QuittingInAnyStateCreditsTheLootOnce) {
  int gold = 0;
  const auto quitBy = [&](State state, const std::string& commands) {
    StartBusyRun();
    Enter(state);
    run->AddGoldNumber(5);
    Play(commands);
    ASSERT_TRUE(game->HasQuit());
    EXPECT_EQ(StoredSave()->Gold, gold += 5);
    Boot();
    game->Tap("WelcomePage/Start");
  };
  for (const State state : kStates) quitBy(state, "quit");
  quitBy(State::Paused, "tap PopUp/QuitGame");
}

TEST_F(GameInfoTest, ARunThatIsClosedInAnyStateLeavesNothingForTheNext) {
  std::optional<std::size_t> objects;
  for (const State state : kStates) {
    SCOPED_TRACE(static_cast<int>(state));
    StartBusyRun();
    Enter(state);
    Close();

    StartEmptyRun();
    game->Wait(20);
    EXPECT_NEAR(GlobalConfig::TimeCountInt, 20, 1);
    EXPECT_EQ(hero->Attribute.AtkCoefficient, 0);
    EXPECT_THAT(Effects(), IsEmpty());
    LeaveRun();
    game->Wait(2);
    EXPECT_NEAR(engine::LiveObjectCount(), objects.value_or(engine::LiveObjectCount()), 20);
    objects = engine::LiveObjectCount();
  }
}

// The autosave comes every 30 seconds, also in a run. When it fails, its box takes every tap, so the run waits under it
// and goes on once it is closed; and the next autosave that works still comes at its time.
TEST_F(GameInfoTest, ARunWaitsUnderTheBoxThatTellsThatProgressIsNotStored) {
  level = RowOf<PlanTable::Level>(10);  // It has super skills, which charge as the run goes on.
  StartEmptyRun();
  const auto progress = [this] {
    const engine::Node& superSkill = run->GetNode().Get("GameInfo/SuperSkill").Child(0);
    return std::tuple(GlobalConfig::TimeCountInt, PlaceOf(*Enemies().at(0)).x, hero->Hp(),
                      superSkill.Get<engine::Image>("Shade").fillAmount);
  };
  auto lock = std::make_optional<platform::Database>(folder.Path() / "settings.db");
  lock->Run("BEGIN IMMEDIATE");
  ASSERT_TRUE(game->RunUntil([this] { return !Box().empty(); }, 31));
  EXPECT_EQ(Box(), "游戏进度无法保存，请检查设备存储");
  Spawn(RowOf<PlanTable::Monster>(1), {-120, 0});
  game->RunFrame();
  const auto before = progress();
  game->Wait(5);
  EXPECT_EQ(progress(), before);
  EXPECT_EQ(run->GetState(), State::Running);

  Play("tap confirmBtn");
  const float health = hero->Hp();
  EXPECT_LT(TimeUntil([&] { return hero->Hp() < health; }), 5);
  EXPECT_GT(GlobalConfig::TimeCountInt, std::get<0>(before));
  EXPECT_LT(std::get<3>(progress()), std::get<3>(before));
  lock.reset();
  EXPECT_TRUE(game->RunUntil([this] { return Floating() == "游戏进度已恢复保存"; }, 30));
}

// Whatever opens a window by itself: the network, a reconnection, the autosave. Beneath it every state stays as it was,
// and a run that was going goes on once the last window has closed.
TEST_F(GameInfoTest, EveryStateStaysAsItWasUnderAWindowThatOpensByItself) {
  const Window windows[] = {
      {"alert", [] { engine::Service<NetUi>().Alert("请求失败"); }, "tap confirmBtn"},
      {"confirm", [this] { ExtentOfTips::Confirm(run, "链接断开，是否重新链接", {}, {}); }, "tap yesBtn"},
      {"loading", [] { TipsManager::GetInstance().Loading("正在重连...", 5); }, "wait 5100"},
  };
  const auto progress = [this] {
    return std::tuple(GlobalConfig::TimeCountInt, run->LevelSchedule(), Enemies().at(0)->Position().x);
  };
  for (const State state : kStates) {
    for (const auto& w : windows) {
      SCOPED_TRACE(fmt::format("{} over state {}", w.window, static_cast<int>(state)));
      StartRun();
      Enter(state);
      Settle();
      w.open();
      const auto before = progress();
      game->Wait(2.1);
      EXPECT_EQ(progress(), before);
      Play(w.close);
      EXPECT_EQ(run->GetState(), state);
      EXPECT_EQ(GlobalConfig::IsPause, state != State::Running);
      const auto after = progress();
      game->Wait(2.1);
      EXPECT_EQ(progress() != after, state == State::Running);
      Close();
    }
  }
}

// Two windows, one over the other: the run waits until both have closed. A lost focus pauses it beneath them.
TEST_F(GameInfoTest, ARunWaitsUntilTheLastWindowHasClosed) {
  StartRun();
  ExtentOfTips::Alert("游戏进度无法保存，请检查设备存储");
  engine::Service<NetUi>().Alert("请求失败");
  Play("tap confirmBtn");
  EXPECT_TRUE(GlobalConfig::IsPause);
  EXPECT_EQ(Box(), "游戏进度无法保存，请检查设备存储");
  engine::TheInput().Push(engine::WindowInput::FocusLost);
  Play("tap confirmBtn");
  EXPECT_EQ(run->GetState(), State::Paused);
  EXPECT_TRUE(game->FindShown("PauseCanvas"));
  Play("tap PopUp/Continue");
  EXPECT_FALSE(GlobalConfig::IsPause);
}

// The tap on 开始战斗 acts once the button's punch has played, and a window may open meanwhile, such as the save box at
// an autosave or a loading window. The run then starts under it, and waits for it from its first frame.
TEST_F(GameInfoTest, ARunThatStartsUnderAWindowWaitsForIt) {
  const Window windows[] = {
      {"the save box", [] { ExtentOfTips::Alert("游戏进度无法保存，请检查设备存储"); }, "tap confirmBtn"},
      {"a loading window", [] { TipsManager::GetInstance().Loading("正在重连...", 3); }, "wait 3100"},
  };
  const auto progress = [this] { return std::tuple(GlobalConfig::TimeCountInt, Enemies().size()); };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    game->Tap("Horizantal/StartGame");
    Settle();
    const Vec2 button = game->CenterOf(game->GetShown("StartGame/StartBtn"));
    game->Drag(button, button, 0);
    w.open();
    game->Wait(0.1);
    FindRun();
    EXPECT_EQ(run->GetState(), State::Running);
    EXPECT_TRUE(GlobalConfig::IsPause);
    const auto before = progress();
    game->Wait(2.1);
    EXPECT_EQ(progress(), before);

    Play(w.close);
    EXPECT_FALSE(GlobalConfig::IsPause);
    game->Wait(2.1);
    EXPECT_GT(GlobalConfig::TimeCountInt, std::get<0>(before));
    Close();
  }
}

// A scene takes its windows with it, also those that are open, and the runs of the next one are not held by them.
TEST_F(GameInfoTest, AWindowThatWentWithItsSceneHoldsNoLaterRun) {
  ExtentOfTips::Alert("游戏进度无法保存，请检查设备存储");
  SceneLoader::LoadScene(engine::Forever(), "Game", {});
  Play("until WelcomePage/Start\n tap WelcomePage/Start");
  StartRun();
  const int seconds = GlobalConfig::TimeCountInt;
  game->Wait(2.1);
  EXPECT_GT(GlobalConfig::TimeCountInt, seconds);

  ExtentOfTips::Alert("请求失败");
  EXPECT_TRUE(GlobalConfig::IsPause);
  Play("tap confirmBtn");
  EXPECT_FALSE(GlobalConfig::IsPause);
}

TEST_F(GameInfoTest, ADoubleTapStartsOneRun) {
  game->Tap("Horizantal/StartGame");
  Settle();
  const Vec2 button = game->CenterOf(game->GetShown("StartGame/StartBtn"));
  game->Drag(button, button, 0);
  game->TapAt(button);
  LeaveRun();
  EXPECT_FALSE(game->FindShown("PlayerCanvas"));
}

// Quick taps on the button that closes a run: the first opens the battle page, whose start button lies under the same
// spot, and the others were aimed at the run's screen and go nowhere. Once the page has settled, a tap starts a run.
TEST_F(GameInfoTest, TapsThatFollowTheOneThatClosesARunStartNoOtherRun) {
  constexpr double kTapGap = 0.15;
  const struct {
    const char* button;
    int taps;
    std::function<void()> enter;
  } cases[] = {
      {"PopUp/Restart", 2, [this] { Enter(State::Paused); }},
      {"Success/Submit/Text", 3, [this] { run->GameOverCount(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    StartRun();
    c.enter();
    Settle();
    const Vec2 spot = game->CenterOf(game->GetShown(c.button));
    for (int tap = 0; tap < c.taps; ++tap) {
      const double pressedAt = engine::RealSeconds();
      game->Drag(spot, spot, 0);
      game->Wait(pressedAt + kTapGap - engine::RealSeconds());
    }
    game->Wait(1);
    EXPECT_TRUE(game->FindShown("StartGame/StartBtn"));
    EXPECT_FALSE(game->FindShown("PlayerCanvas"));

    game->TapAt(spot);
    EXPECT_TRUE(game->FindShown("PlayerCanvas"));
    LeaveRun();
  }
}

// A deliberate tap soon after the one that paused lands on the popup that it opened, which has been drawn by then.
TEST_F(GameInfoTest, ATapSoonAfterTheOneThatPausedContinuesTheRun) {
  constexpr double kDeliberate = 0.35;
  StartRun();
  Settle();
  const Vec2 pause = game->CenterOf(game->GetShown("GameInfo/Pause"));
  const double pausedAt = engine::RealSeconds();
  game->Drag(pause, pause, 0);
  game->Wait(kDeliberate / 2);
  const Vec2 resume = game->CenterOf(game->GetShown("PopUp/Continue"));
  game->Wait(pausedAt + kDeliberate - engine::RealSeconds());
  game->Drag(resume, resume, 0);
  game->Wait(0.2);
  EXPECT_FALSE(game->FindShown("PopUp/Continue"));
  EXPECT_NE(run->GetState(), State::Paused);
}

// A finger put down as something appears under it was aimed at what was there before: the thumb back on the screen
// after a pause, a level-up, a fall or a box. Held there, it quits no game, ends no run, picks no card, uses no prop,
// answers no box and starts no run, however long it stays.
TEST_F(GameInfoTest, AFingerPutDownAsSomethingAppearsPressesNothingThatAppearedUnderIt) {
  DataBase::GetRoleData().AddProp("1", 1);
  DataBase::GetRoleData().AddProp("2", 1);
  const auto tapAt = [this](std::string_view path) {
    const Vec2 spot = game->CenterOf(game->GetShown(path));
    game->Drag(spot, spot, 0);
  };
  const auto pause = [&] { tapAt("GameInfo/Pause"); };
  const auto levelUp = [this] { run->Upgrade(); };
  const auto fall = [this] { hero->HarmByEnemyName(1e6); };
  const auto reconnect = [this] { ExtentOfTips::Confirm(run, "链接断开，是否重新链接", {}, {}); };
  const auto home = [&] {
    Enter(State::Paused);
    Settle();
    tapAt("PopUp/Restart");
  };
  const struct {
    std::string spot;  // What the finger goes down on, once it has appeared; empty for the first card.
    std::function<void()> open;
    double after;
    double held;
    bool isInRun = true;  // Else the run has ended, and the finger is on the battle page.
  } cases[] = {
      {"PopUp/QuitGame", pause, 0.03, 0.5},
      {"PopUp/Restart", pause, 0.03, 0.35},
      {"", levelUp, 0.05, 0.35},
      {"", levelUp, 0.1, 0.35},
      {"", levelUp, 0.2, 0.35},
      {"Prop/1", levelUp, 0.1, 0.35},
      {"Prop/2", levelUp, 0.1, 0.35},
      {"Fail/RestartBtn", fall, 0.1, 0.35},
      {"window/noBtn", reconnect, 0.1, 0.35},
      {"StartGame/StartBtn", home, 0.1, 0.35, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} s after it appears", c.spot.empty() ? "a card" : c.spot, c.after));
    role.StartingSkillId = 1;
    StartRun();
    Settle();
    const auto skills = hero->SkillDic();
    c.open();
    const std::string path = c.spot.empty() ? Card(0).Path() : c.spot;
    ASSERT_TRUE(game->RunUntil([&] { return game->FindShown(path) != nullptr; }));
    game->Wait(c.after);
    const Vec2 spot = game->CenterOf(game->GetShown(path));
    game->Drag(spot, spot, c.held);
    game->Wait(1);

    ASSERT_FALSE(game->HasQuit());
    EXPECT_TRUE(game->FindShown(path));
    ASSERT_EQ(game->FindShown("PlayerCanvas") != nullptr, c.isInRun);
    EXPECT_EQ(DataBase::GetRoleData().GetPropNumber("1"), 1);
    EXPECT_EQ(DataBase::GetRoleData().GetPropNumber("2"), 1);
    if (!c.isInRun) continue;
    EXPECT_EQ(hero->SkillDic(), skills);
    if (game->FindShown("window/yesBtn")) Play("tap window/yesBtn");
    Close();
  }
}

// A finger that is put on the stick as the run comes up, and dragged, steers the hero once the stick has settled.
TEST_F(GameInfoTest, AFingerOnTheStickFromTheRunsFirstFrameSteersWithoutLifting) {
  using Action = engine::PointerInput::Action;
  constexpr int kFinger = 0;
  game->Tap("Horizantal/StartGame");
  Settle();
  const Vec2 start = game->CenterOf(game->GetShown("StartGame/StartBtn"));
  game->Drag(start, start, 0);
  ASSERT_TRUE(game->RunUntil([this] { return game->FindShown("SteeringWheelArea/SteeringWheel") != nullptr; }));
  world = game->GetShown("PlayerCanvas");
  hero = world->Get<PlayerInfo>("Player");
  engine::Node& stick = game->GetShown("SteeringWheelArea/SteeringWheel");
  const Vec2 center = game->CenterOf(stick);
  const Vec2 from = PlaceOf(hero->GetNode());

  engine::TheInput().Push(engine::PointerInput{Action::Press, center, kFinger});
  for (float step = 1; step <= 5; ++step) {
    engine::TheInput().Push(
        engine::PointerInput{Action::Move, center + Vec2(stick.GetRect().Size().x / 10 * step, 0), kFinger});
    game->RunFrame();
  }
  game->Wait(1);
  EXPECT_GT(PlaceOf(hero->GetNode()).x, from.x + 50);
  engine::TheInput().Push(engine::PointerInput{Action::Release, center, kFinger});
  game->RunFrame();
}

}  // namespace
