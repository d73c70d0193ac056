/*
 * Plays the choice that opens on a level-up, from the offer of cards to its effect on the hero.
 * Before each test the fixture starts an empty run; the tests then open a choice with Upgrade or
 * with experience, and tap cards or props by their node paths. What was taken is read from the
 * hero's weapon and book levels, what was spent from the prop counts in the role data. Both must
 * be prepared before the choice opens, since they decide what it offers.
 */
#include "battle/run/option_draw.h"
#include "battle/weapons/skill_manager.h"
#include "engine/input/input.h"
#include "run_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ChoiceTest : public test::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    StartEmptyRun();
  }

  // Five weapons and five books, all at their top level but the first weapon.
  void GainAllBut(int firstWeaponLevel) {
    // Ten is the top level, so with the first weapon below it, skill-1 is the one option left and
    // the tests can tap it by name.
    for (int id = 1; id <= 5; ++id) {
      Gain(id, id == 1 ? firstWeaponLevel : 10);
      for (int i = 0; i < 10; ++i) hero->AddMagicBook(id);
    }
  }

  // For each card: "open", "locked" or "hidden".
  std::vector<std::string> Cards() const {
    std::vector<std::string> cards;
    for (int i = 0; i < 5; ++i) {
      cards.push_back(!Card(i).IsActive() ? "hidden" : Card(i).Get("Disable").IsActive() ? "locked" : "open");
    }
    return cards;
  }

  static int Owned(const std::string& key) { return DataBase::GetRoleData().GetPropNumber(key); }
};

TEST_F(ChoiceTest, AVideoUnlocksACardForTheRestOfTheRun) {
  run->Upgrade();
  EXPECT_THAT(Cards(), ElementsAre("open", "open", "open", "locked", "locked"));
  // The tap goes to the card named 5, yet the fourth place is the one that opens; the fifth is
  // still locked at the next choice.
  Play("tap 5/Disable\n until AdCard\n wait 3500");
  const std::string key = Card(3).name;
  const int book = std::stoi(key.substr(key.find('-') + 1));
  EXPECT_EQ(game->Read(key + "/Mark/Label"), "新");
  EXPECT_THAT(game->Read(key + "/Name"), HasSubstr(SkillManager::GetMagicBookDetail(book, 1)->Name));
  game->Tap(Card(3));
  EXPECT_EQ(LevelOf(hero->MagicBookDic(), book), 1);
  // The first five slots of the bar hold weapons, so the first book appears in the sixth.
  EXPECT_TRUE(game->FindShown("GoodsRoot/6/Content"));
  run->Upgrade();
  EXPECT_THAT(Cards(), ElementsAre("open", "open", "open", "open", "locked"));
}

TEST_F(ChoiceTest, CardsWithoutAnOptionAreHiddenAndWithoutAnyTheRunGoesOn) {
  // From 9 the weapon has one level to go, which fills one card. Once it is taken nothing is left
  // to offer, so the next 40 experience raise the grade to 3 and open no choice. The stick is
  // needed in between, because the run stays frozen after a pick until the hero is steered.
  GainAllBut(9);
  hero->AddExp(10);
  EXPECT_THAT(Cards(), ElementsAre("open", "hidden", "hidden", "hidden", "hidden"));
  Play("wait 20\n expect skill-1/Mark/Label 荐\n tap skill-1\n stick 1 0 100");
  hero->AddExp(40);
  EXPECT_EQ(GlobalConfig::Grade, 3);
  EXPECT_EQ(run->GetState(), State::Running);
}

TEST_F(ChoiceTest, ADoubleTapPicksOnce) {
  GainAllBut(1);
  run->Upgrade();
  Settle();
  // The spot is read once, so that the second tap lands where the first did whatever has become of
  // the card.
  const engine::Vec2 card = game->CenterOf(Card(0));
  game->Drag(card, card, 0);
  game->TapAt(card);
  EXPECT_EQ(LevelOf(hero->SkillDic(), 1), 2);
}

TEST_F(ChoiceTest, TheDoubleUpgradeWaitsForAPickThatItCanDouble) {
  DataBase::GetRoleData().AddProp("2", 5);
  GainAllBut(7);
  // The second tap on the prop must not spend another: one pick takes 5 down to 4.
  const auto pickArmed = [this] {
    run->Upgrade();
    Play("wait 20\n tap Prop/2\n tap Prop/2\n tap skill-1");
  };
  pickArmed();
  EXPECT_EQ(LevelOf(hero->SkillDic(), 1), 9);
  EXPECT_EQ(Owned("2"), 4);
  // At 9 there is room for one level, not two, so the pick gives a single one and the glow shows
  // that the doubling is still armed.
  pickArmed();
  EXPECT_EQ(LevelOf(hero->SkillDic(), 1), 10);
  EXPECT_TRUE(run->GetNode().Get("PropCanvas/Prop/2/Glow").IsActive());
}

TEST_F(ChoiceTest, DoublingsLastAMinuteOfLivePlayAndEndWithTheirRun) {
  DataBase::GetRoleData().AddProp("1", 9);
  DataBase::GetRoleData().AddProp("3", 9);
  const auto use = [this](const std::string& commands) {
    run->Upgrade();
    Play(commands);
    game->Tap(Card(1));
    Walk({1, 0}, 0.1);
  };
  // The 30 seconds spent in the open choice must not count: 59 seconds of play later the doubling
  // still holds, and it ends soon after. While it holds, 3 experience count as 6.
  use("tap Prop/1\n tap Prop/1\n tap Prop/3\n expect Prop/1/Number 数量：8   (1/2)\n wait 30000");
  hero->AddExp(3);
  EXPECT_EQ(GlobalConfig::Exp, 6);
  game->Wait(59);
  EXPECT_EQ(GlobalConfig::ResourceCoefficient, 2);
  ASSERT_TRUE(game->RunUntil([] { return GlobalConfig::ExpCoefficient == 1; }, 12));

  use("tap Prop/1\n tap Prop/1\n expect floatMsg/Text 本局次数已用完!");
  EXPECT_EQ(Owned("1"), 7);
  // Leaves about 30 seconds of the second doubling. Were its timer to outlive the run, it would
  // end the new run's doubling within the 55 seconds waited below.
  game->Wait(30);
  LeaveRun();
  StartEmptyRun();
  use("tap Prop/1");
  game->Wait(55);
  EXPECT_EQ(GlobalConfig::ExpCoefficient, 2);
}

TEST_F(ChoiceTest, AVideoEarnsAMissingPropAndARerollNeedsAChoice) {
  hero->HarmByEnemyName(1000);
  // The last tap comes on the result screen, where there are no cards to reroll, so the prop just
  // earned must stay.
  Play("tap Prop/4\n tap yesBtn\n until AdCard\n wait 3500\n expect Prop/4/Number 数量：1\n tap Prop/4");
  EXPECT_EQ(Owned("4"), 1);
  game->Tap("Fail/RestartBtn");

  StartEmptyRun();
  run->Upgrade();
  const auto offered = [this] { return Card(0).name + Card(1).name + Card(2).name; };
  const std::string before = offered();
  game->Tap("Prop/4");
  EXPECT_NE(offered(), before);
  EXPECT_EQ(Owned("4"), 0);
}

// A reroll changes the cards where they stand. A card tapped just after it, with another finger, was aimed at what it
// showed before and takes nothing; once the new options have settled, a tap takes the one that its card shows.
TEST_F(ChoiceTest, ACardTappedJustAfterARerollTakesNothingUntilItsNewOptionHasSettled) {
  using Action = engine::PointerInput::Action;
  constexpr double kSoon = 0.15;
  const auto tap = [this](engine::Vec2 spot, int finger) {
    engine::TheInput().Push(engine::PointerInput{Action::Press, spot, finger});
    game->RunFrame();
    engine::TheInput().Push(engine::PointerInput{Action::Release, spot, finger});
    game->RunFrame();
  };
  const auto levels = [this] { return std::tuple(hero->SkillDic(), hero->MagicBookDic()); };
  DataBase::GetRoleData().AddProp("4", 1);
  run->Upgrade();
  Settle();
  const std::string before = Card(0).name;
  const double rerolledAt = engine::RealSeconds();
  tap(game->CenterOf(game->GetShown("Prop/4")), 1);
  // Waits only for what is left of the 0.15 seconds, since the tap itself has already taken some
  // frames.
  game->Wait(rerolledAt + kSoon - engine::RealSeconds());
  tap(game->CenterOf(Card(0)), 2);
  game->Wait(1);
  ASSERT_NE(Card(0).name, before);
  EXPECT_EQ(run->GetState(), State::Choosing);

  const std::string key = Card(0).name;
  const int id = std::stoi(key.substr(key.find('-') + 1));
  const bool isBook = key.starts_with(UpgradeOption::magicBookPrefix);
  // Reads the level anew at each call, from the dictionary that the card's prefix selects, so it
  // serves both before and after the tap.
  const auto levelOf = [&] { return isBook ? LevelOf(hero->MagicBookDic(), id) : LevelOf(hero->SkillDic(), id); };
  const int level = levelOf();
  const auto untouched = levels();
  game->Tap(Card(0));
  EXPECT_NE(levels(), untouched);
  EXPECT_EQ(levelOf(), level + 1);
}

}  // namespace
