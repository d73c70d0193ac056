/*
 * Checks the rules of battle by calling them directly, without starting a run: which skills are on
 * offer, how long a weapon's cycle is, what a hit does, what books add, which options are drawn
 * and how numbers are written. The tests read real table rows and pass in their own attributes,
 * weapons and books, so a change to those rows can alter the expected numbers.
 */
#include <gmock/gmock.h>

#include "battle/run/game_info.h"
#include "battle/run/option_draw.h"
#include "battle/run/result_screen.h"
#include "battle/weapons/skill_manager.h"
#include "battle/weapons/weapon_rules.h"
#include "support/engine_test.h"

namespace {

using SkillManager::GetMagicBookDetail;
using SkillManager::GetSkillDetail;
using testing::ElementsAre;
using testing::IsEmpty;

using RulesTest = test::EngineTest;

TEST_F(RulesTest, MapsUnlockSkillsAndHigherDifficultiesOfferThemAll) {
  EXPECT_THAT(SkillManager::GetSkillCategoryIds(1, 10, 1), ElementsAre(1, 2, 6, 9, 12, 13, 15));
  EXPECT_THAT(SkillManager::GetSkillCategoryIds(3, 1, 1), ElementsAre(18, 19));
  EXPECT_THAT(SkillManager::GetSkillCategoryIds(1, 1, 2), ElementsAre(18, 19, 20, 21, 22));
  EXPECT_THAT(SkillManager::GetUnlockSkill(2), testing::SizeIs(3));
  // A level or skill without a row gives null. Skill 1 ends at level 10, and skill 18 has no row
  // even for level 1.
  EXPECT_EQ(GetSkillDetail(1, 11), nullptr);
  EXPECT_EQ(GetSkillDetail(18, 1), nullptr);
}

TEST_F(RulesTest, BonusesShortenOnlyTheRestOfACycle) {
  PlanTable::SkillDetail thorn = *GetSkillDetail(1, 1);
  // Only the time beyond 514 is shortened: 617 is 90% of about 686, so the whole cycle is about
  // 1200. A time of 100 leaves nothing to shorten, and the result stays at 514.
  EXPECT_EQ(WeaponRules::CoolTime(thorn, {.IntervalCoefficient = 10}), 1131);
  thorn.Time = 100;
  EXPECT_EQ(WeaponRules::CoolTime(thorn, {.IntervalCoefficient = 10}), 514);
}

TEST_F(RulesTest, AHitAddsTheHerosShareItsElementAndWhatAShieldThrowsBack) {
  // The hero's attack is 10 * 1.5 = 15. The first skill takes 1.2 times that and the physical
  // bonus, (4 + 18) * 1.1 = 24.2, the second the fire bonus. The last throws back 30% of the 40
  // and takes neither attack nor element.
  const PlayerAttribute hero{.Atk = 10, .AtkCoefficient = 50, .PhysicalAtkAdd = 10, .FireAtkAdd = 100};
  EXPECT_FLOAT_EQ(WeaponRules::HitDamage(*GetSkillDetail(1, 1), hero, 40), (4 + 15 * 1.2f) * 1.1f);
  EXPECT_FLOAT_EQ(WeaponRules::HitDamage(*GetSkillDetail(12, 1), hero, 40), (4 + 15) * 2);
  EXPECT_FLOAT_EQ(WeaponRules::HitDamage(*GetSkillDetail(5, 1), hero, 40), 12);

  // The damage bonus raises all of it, after the attack bonus.
  PlayerAttribute raging = hero;
  raging.DamageCoefficient = 40;
  EXPECT_FLOAT_EQ(WeaponRules::HitDamage(*GetSkillDetail(1, 1), raging, 40), (4 + 15 * 1.2f) * 1.1f * 1.4f);
  EXPECT_FLOAT_EQ(WeaponRules::HitDamage(*GetSkillDetail(5, 1), raging, 40), 12 * 1.4f);
}

TEST_F(RulesTest, AFanBeyondNineSpreadsEvenly) {
  // Eleven shots share the 120 degrees from 30 to 150 in ten steps of 12.
  EXPECT_THAT(WeaponRules::FanAngles(11), ElementsAre(30, 42, 54, 66, 78, 90, 102, 114, 126, 138, 150));
  EXPECT_THAT(WeaponRules::FanAngles(0), IsEmpty());
  EXPECT_THAT(WeaponRules::SpreadShots(0), IsEmpty());
}

TEST_F(RulesTest, BooksCompoundOrAdd) {
  PlayerAttribute hero{.MoveSpeedCoefficient = 25.5f, .IntervalCoefficient = 96};
  for (const int book : {2, 2, 4, 8, 9, 10, 11, 12, 12, 13}) WeaponRules::ReadBook(*GetMagicBookDetail(book, 1), hero);
  // Two bonuses of 10 compound, 1.1 * 1.1 = 1.21, where adding them would give 20. The move speed
  // simply grows by 5.
  EXPECT_EQ(hero.DefCoefficient, 21);
  EXPECT_EQ(hero.IceAtkAdd, 22);
  EXPECT_EQ(hero.FireAtkAdd, 12);
  EXPECT_EQ(hero.PhysicalAtkAdd, 5);
  EXPECT_EQ(hero.MoveSpeedCoefficient, 30.5f);
  EXPECT_FLOAT_EQ(hero.Heal, 10.f / 60);
  EXPECT_EQ(hero.SkillDmgCntAdd, 40);
  EXPECT_EQ(hero.IntervalCoefficient, 98);
  // The same book brought 2 before and brings 1 now, so the bonus stays short of 100.
  WeaponRules::ReadBook(*GetMagicBookDetail(13, 1), hero);
  EXPECT_EQ(hero.IntervalCoefficient, 99);
}

TEST_F(RulesTest, OptionsAlternateFallBackAndFavourLowLevels) {
  Arsenal::Weapons weapons{{1, GetSkillDetail(1, 1)}};
  Arsenal::Books books;
  std::string kinds;
  for (const auto& option : OptionDraw::RandomGoods(5, weapons, books, 1).options) kinds += option.isBook ? 'b' : 'w';
  EXPECT_EQ(kinds, "wbwbw");

  // With five of each, only what is owned and below its top level is left: weights 90 and 10.
  for (int id = 1; id <= 5; ++id) {
    weapons[id] = GetSkillDetail(id, 10);
    // Book 1 is at level 1 and book 2 at level 9, and everything else is at level 10 and drops
    // out. That is why a draw of three yields two.
    books[id] = GetMagicBookDetail(id, id == 1 ? 1 : id == 2 ? 9 : 10);
  }
  int lowFirst = 0;
  for (int i = 0; i < 1000; ++i) {
    const OptionDraw draw = OptionDraw::RandomGoods(3, weapons, books, 9);
    ASSERT_EQ(draw.options.size(), 2u);
    ASSERT_NE(draw.options[0].Key(), draw.options[1].Key());
    lowFirst += draw.options[0].Key() == "magicBook-1";
  }
  // The spread of such a count is about 9.5, the root of 1000 * 0.9 * 0.1, so 40 leaves more than
  // four times that for chance.
  EXPECT_NEAR(lowFirst, 900, 40);
}

TEST_F(RulesTest, NumbersAndPropsHaveTheirTexts) {
  // 12.25 is exact in a float and is rounded up, where printf would usually give 12.2. The short
  // form begins above 1000, not at it, and thousands are grouped in both forms.
  const std::pair<float, const char*> cases[] = {
      {0, "0.0"}, {12.25f, "12.3"}, {1000, "1,000.0"}, {1001, "1.0k"}, {1'234'567, "1,234.6k"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ResultScreen::FormatNumber(value), text);
  EXPECT_EQ(GameInfo::GetPropName("3"), "资源翻倍");
  // An id without a text gives an empty one.
  EXPECT_EQ(GameInfo::GetPropName("5"), "");
}

}  // namespace
