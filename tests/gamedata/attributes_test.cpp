/*
 * Checks how bonuses are added up and how the sum then changes a hero's numbers. The fixture's
 * tests write talent levels and role grades into the save, put the chosen role and the worn pieces
 * into GlobalConfig, and compare the result of ItemAttribute::GetSum with numbers worked out from
 * the tables. The PlayerAttribute tests begin one step later: they hand FromBonuses a sum made by
 * hand, so they need neither a save nor an engine. Role and pieces are globals, which the fixture
 * resets after each test.
 */
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "gamedata/global_config.h"
#include "gamedata/player_attribute.h"
#include "gamedata/save/data_base.h"
#include "gamedata/stored_test.h"
#include "gamedata/tables/config_manager.h"

namespace {

using PlanTable::ConfigManager::GetConfigById;
using testing::ElementsAreArray;
using Type = PlayerAttribute::Type;

// Every sum by its name, so that two sums compare as a table.
std::vector<std::pair<std::string_view, double>> Sums(const ItemAttribute& sum) {
  // A sum missing from this list is compared by no test that goes through it, so a new field of
  // ItemAttribute needs a row here as well. Values widen to double, which lets columns of
  // different number types share one table.
  return {{"PhysicalAtkAdd", sum.PhysicalAtkAdd},
          {"IceAtkAdd", sum.IceAtkAdd},
          {"PoisonAtkAdd", sum.PoisonAtkAdd},
          {"FireAtkAdd", sum.FireAtkAdd},
          {"ThunderAtkAdd", sum.ThunderAtkAdd},
          {"AtkAdd", sum.AtkAdd},
          {"DefAdd", sum.DefAdd},
          {"IntervalAdd", sum.IntervalAdd},
          {"GoldAdd", sum.GoldAdd},
          {"ExpAdd", sum.ExpAdd},
          {"ScopeAdd", sum.ScopeAdd},
          {"DurationAdd", sum.DurationAdd},
          {"HpAdd", sum.HpAdd},
          {"MagicAdd", sum.MagicAdd},
          {"Crit", sum.Crit},
          {"Damage", sum.Damage},
          {"MoveSpeed", sum.MoveSpeed},
          {"Hp", sum.Hp},
          {"HpCoefficient", sum.HpCoefficient},
          {"CastRange", sum.CastRange},
          {"DmgRange", sum.DmgRange}};
}

// A piece whose every column holds its own value, times the factor.
PlanTable::Equip Piece(int factor) {
  // The numbers differ from column to column, so a sum that reads the wrong column gives a wrong
  // number. Pieces of factor 1 and 10 together give 11 times the column's number: ATK is 2 + 20 =
  // 22.
  PlanTable::Equip piece;
  piece.HP = 1 * factor;
  piece.ATK = 2 * factor;
  piece.Def = 3 * factor;
  piece.ExpAdd = 4 * factor;
  piece.IntervalAdd = 5 * factor;
  piece.Crit = 6 * factor;
  piece.Damage = 7 * factor;
  piece.HpAdd = 8 * factor;
  piece.MoveSpeed = 9 * factor;
  piece.Duration = 10 * factor;
  // No sum takes the price. With factors 1 and 10 it would show up as 132, which the expected sums
  // do not contain.
  piece.Price = 12 * factor;
  return piece;
}

class AttributesTest : public test::StoredTest {
 protected:
  // GlobalConfig outlives a test. Left as they are, the role and the pieces could leak into the
  // next test, and some of the pointers lead to pieces that were locals of the test that has just
  // ended.
  ~AttributesTest() override {
    GlobalConfig::RoleInformation = nullptr;
    GlobalConfig::Equipages.clear();
  }
};

TEST_F(AttributesTest, TalentsRoleAndEquipmentAddUp) {
  DataBase::GetRoleData().TalentLevelMap = {{1, 10}, {2, 5}, {3, 5}};
  // Role 1 has a grade too, but role 7 is the chosen one. Only the chosen role's row counts, which
  // is why the physical bonus below is 20 and holds nothing of role 1.
  DataBase::GetRoleData().RoleGradeMap = {{1, 10}, {7, 10}};
  GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(7);
  GlobalConfig::Equipages = {GetConfigById<PlanTable::Equip>(30), GetConfigById<PlanTable::Equip>(70)};

  // Talent 1 gives 10 attack at level 10, and piece 30 the other 15. The interval is 1.5 from
  // talent 3 at level 5 (0.3 a level), 10 from role 7 and 5 from piece 30. Talent 2 puts 15 into
  // the coefficient of life, beside the 12 and 23 of the two pieces.
  const ItemAttribute sum = ItemAttribute::GetSum();
  EXPECT_EQ(sum.AtkAdd, 10 + 15);
  EXPECT_EQ(sum.IntervalAdd, 1.5 + 10 + 5);
  EXPECT_EQ(sum.PhysicalAtkAdd, 20);
  EXPECT_EQ(sum.ThunderAtkAdd, 20);
  EXPECT_EQ(sum.HpCoefficient, 15 + 12 + 23);
  EXPECT_EQ(sum.Hp, 0);
  // The overload that is given a list counts those pieces alone and leaves their life in Hp. The
  // full sum has moved the same 35 into HpCoefficient.
  EXPECT_EQ(ItemAttribute::GetSum(GlobalConfig::Equipages).Hp, 12 + 23);
}

// Each talent at a level where its bonus differs from every other's, a role and two pieces. The tables' pieces have no
// critical columns, so these two are made here.
TEST_F(AttributesTest, EachSumTakesItsOwnColumns) {
  DataBase::GetRoleData().TalentLevelMap = {{1, 10}, {2, 5}, {3, 10}, {4, 3}, {5, 4}, {6, 3}, {7, 30}, {8, 7}, {9, 11}};
  DataBase::GetRoleData().RoleGradeMap = {{6, 10}};
  GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(6);
  const PlanTable::Equip one = Piece(1), ten = Piece(10);
  // The list holds addresses, so both pieces have to live until the last GetSum of this test.
  GlobalConfig::Equipages = {&one, &ten};

  // Each number is the column's number in Piece times 11, for example 8 + 80 = 88 for HpAdd. No
  // two are equal, so swapped columns cannot cancel out.
  const ItemAttribute worn = {.AtkAdd = 22,
                              .DefAdd = 33,
                              .IntervalAdd = 55,
                              .ExpAdd = 44,
                              .DurationAdd = 110,
                              .HpAdd = 88,
                              .Crit = 66,
                              .Damage = 77,
                              .MoveSpeed = 99,
                              .Hp = 11};
  EXPECT_THAT(Sums(ItemAttribute::GetSum(GlobalConfig::Equipages)), ElementsAreArray(Sums(worn)));

  // The pieces, with the talents and the role where they have the column: role 6 at level 10 adds 30 to every element
  // and 20 to the cast range. The pieces' own life goes into the coefficient of life.
  ItemAttribute all = worn;
  // PhysicalAtkAdd stays 0: role 6 raises the four elements, and physical damage is not one of
  // them.
  all.IceAtkAdd = all.PoisonAtkAdd = all.FireAtkAdd = all.ThunderAtkAdd = 30;
  all.AtkAdd += 10;
  all.IntervalAdd += 3;
  all.GoldAdd = 12;
  all.ExpAdd += 8;
  all.ScopeAdd = 6;
  all.HpAdd += 14;
  all.MagicAdd = 11;
  // Talent 7 gives 0.3 a level, so level 30 adds 9 to the 99 of the pieces.
  all.MoveSpeed += 9;
  all.Hp = 0;
  // Read from worn, because all.Hp has just been cleared: 15 from talent 2 and 11 from the pieces
  // make 26.
  all.HpCoefficient = 15 + worn.Hp;
  all.CastRange = 20;
  EXPECT_THAT(Sums(ItemAttribute::GetSum()), ElementsAreArray(Sums(all)));
}

// At level 9 each role's two columns differ from each other and from every other role's.
TEST_F(AttributesTest, EachRoleAddsItsOwnColumns) {
  // Columns that a row does not name are expected to be 0, so a role that also adds to a foreign
  // column fails.
  const struct {
    int role;
    ItemAttribute sum;
  } cases[] = {
      {1, {.PhysicalAtkAdd = 45, .ExpAdd = 40}},
      {2, {.IceAtkAdd = 45, .DmgRange = 26}},
      {3, {.PoisonAtkAdd = 45, .DurationAdd = 15}},
      {4, {.FireAtkAdd = 45, .ScopeAdd = 80}},
      {5, {.ThunderAtkAdd = 45, .HpAdd = 15}},
      {6, {.IceAtkAdd = 27, .PoisonAtkAdd = 27, .FireAtkAdd = 27, .ThunderAtkAdd = 27, .CastRange = 15}},
      {7,
       {.PhysicalAtkAdd = 18,
        .IceAtkAdd = 18,
        .PoisonAtkAdd = 18,
        .FireAtkAdd = 18,
        .ThunderAtkAdd = 18,
        .IntervalAdd = 8}},
  };
  for (const auto& [role, sum] : cases) {
    // The whole map is replaced, so the grade of the role before is gone. No talents or pieces are
    // set here, which leaves the role as the only source of the sum.
    DataBase::GetRoleData().RoleGradeMap = {{role, 9}};
    GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(role);
    EXPECT_THAT(Sums(ItemAttribute::GetSum()), ElementsAreArray(Sums(sum))) << "role " << role;
  }
}

TEST_F(AttributesTest, WhatHasNoRowAddsNothing) {
  // There is no talent 77, talents end at level 50, and a level of -1 has no row either. Only
  // talent 1 at level 4 counts, and it gives the 4 expected below.
  DataBase::GetRoleData().TalentLevelMap = {{77, 1}, {2, 51}, {3, -1}, {1, 4}};
  // GetConfigById answers null for an id outside the table, so the list holds a null pointer that
  // the sum has to pass over.
  GlobalConfig::Equipages = {GetConfigById<PlanTable::Equip>(999)};
  EXPECT_EQ(ItemAttribute::GetSum().AtkAdd, 4);

  // The test has given role 1 no grade at this point. Afterwards it gets 11, one past the last of
  // the ten levels, and that adds nothing either.
  GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(1);
  EXPECT_EQ(ItemAttribute::GetSum().PhysicalAtkAdd, 0);
  DataBase::GetRoleData().RoleGradeMap[1] = 11;
  EXPECT_EQ(ItemAttribute::GetSum().PhysicalAtkAdd, 0);
}

TEST(PlayerAttribute, AppliesCoefficients) {
  // FromBonuses fills the coefficients, and the base values are set afterwards. A coefficient is a
  // percentage on top of the base, with its fraction cut off: life is 200 * 1.15 = 230, and
  // defence is 10 * 1.12 = 11.2 because 12.9 counts as 12. HpAdd raises healing, 2 * 1.5 = 3.
  // SkillDmgCntAdd is itself a percentage, so 150 reads as 1.5.
  PlayerAttribute hero = PlayerAttribute::FromBonuses({.DefAdd = 12.9f, .HpAdd = 50, .HpCoefficient = 15});
  hero.Hp = 200;
  hero.Def = 10;
  hero.Heal = 2;
  hero.SkillDmgCntAdd = 150;
  EXPECT_FLOAT_EQ(hero.GetNumber(Type::Hp), 230);
  EXPECT_FLOAT_EQ(hero.GetNumber(Type::Def), 11.2f);
  EXPECT_FLOAT_EQ(hero.GetNumber(Type::Heal), 3);
  EXPECT_FLOAT_EQ(hero.GetNumber(Type::SkillDmgCntAdd), 1.5f);
  EXPECT_EQ(hero.GetNumber(Type::Exp), 0);
}

// Each bonus differs from every other, so that one taken for another shows.
TEST(PlayerAttribute, TakesEachBonusAsItsOwnCoefficient) {
  const PlayerAttribute hero = PlayerAttribute::FromBonuses({.PhysicalAtkAdd = 1,
                                                             .IceAtkAdd = 2,
                                                             .PoisonAtkAdd = 3,
                                                             .FireAtkAdd = 4,
                                                             .ThunderAtkAdd = 5,
                                                             .AtkAdd = 6,
                                                             .DefAdd = 7.9f,
                                                             .IntervalAdd = 8,
                                                             .GoldAdd = 9,
                                                             .ExpAdd = 10,
                                                             .ScopeAdd = 11,
                                                             .DurationAdd = 12,
                                                             .HpAdd = 13,
                                                             .MagicAdd = 14,
                                                             .Crit = 15,
                                                             .Damage = 16,
                                                             .MoveSpeed = 17,
                                                             .Hp = 18,
                                                             .HpCoefficient = 19.9f,
                                                             .CastRange = 20,
                                                             .DmgRange = 21});
  // The 7.9 and 19.9 given above must arrive as 7 and 19: fractions are cut, not rounded. HpAdd
  // becomes the coefficient of healing, while life takes HpCoefficient.
  const std::tuple<const char*, double, double> cases[] = {
      {"HpCoefficient", hero.HpCoefficient, 19},
      {"AtkCoefficient", hero.AtkCoefficient, 6},
      {"DamageCoefficient", hero.DamageCoefficient, 16},
      {"CritCoefficient", hero.CritCoefficient, 15},
      {"DefCoefficient", hero.DefCoefficient, 7},
      {"MoveSpeedCoefficient", hero.MoveSpeedCoefficient, 17},
      {"HealCoefficient", hero.HealCoefficient, 13},
      {"ScopeCoefficient", hero.ScopeCoefficient, 11},
      {"IntervalCoefficient", hero.IntervalCoefficient, 8},
      {"GoldCoefficient", hero.GoldCoefficient, 9},
      {"DurationCoefficient", hero.DurationCoefficient, 12},
      {"MagicCoefficient", hero.MagicCoefficient, 14},
      {"CastRangeCoefficient", hero.CastRangeCoefficient, 20},
      {"DmgRangeCoefficient", hero.DmgRangeCoefficient, 21},
      {"ExpCoefficient", hero.ExpCoefficient, 10},
      {"PhysicalAtkAdd", hero.PhysicalAtkAdd, 1},
      {"IceAtkAdd", hero.IceAtkAdd, 2},
      {"PoisonAtkAdd", hero.PoisonAtkAdd, 3},
      {"FireAtkAdd", hero.FireAtkAdd, 4},
      {"ThunderAtkAdd", hero.ThunderAtkAdd, 5},
      // The sum of pieces' life is for the equipment screen, and the base values come with the grades.
      {"Hp", hero.Hp, 0},
      {"Atk", hero.Atk, 0},
      {"Def", hero.Def, 0},
      {"Backfire", hero.Backfire, 0},
      {"MoveSpeed", hero.MoveSpeed, 0},
      {"Heal", hero.Heal, 0},
      {"Scope", hero.Scope, 0},
      {"SkillDmgCntAdd", hero.SkillDmgCntAdd, 0},
      {"EnemyDeathCount", hero.EnemyDeathCount, 0},
  };
  // The expected values are whole numbers, which floating point holds exactly, so plain equality
  // is enough.
  for (const auto& [field, value, bonus] : cases) EXPECT_EQ(value, bonus) << field;
}

TEST(PlayerAttribute, PicksTheDamageBonusByTheWeaponsKind) {
  const PlayerAttribute hero = PlayerAttribute::FromBonuses(
      {.PhysicalAtkAdd = 2, .IceAtkAdd = 4, .PoisonAtkAdd = 6, .FireAtkAdd = 20, .ThunderAtkAdd = 8});
  // The harm is the damage times the chosen bonus in percent: 50 with a fire bonus of 20 gives 10.
  // Injury type 1 takes the physical bonus whatever the element, so {1, 3} gives 1 and not 10.
  // Type 2 chooses by element, 1 to 4 being ice, poison, fire and thunder. Type 0 and element 5
  // add nothing.
  const struct {
    int injuryType;
    int element;
    float harm;
  } cases[] = {{0, 3, 0}, {1, 3, 1}, {2, 1, 2}, {2, 2, 3}, {2, 3, 10}, {2, 4, 4}, {2, 5, 0}};
  for (const auto& [injuryType, element, harm] : cases) {
    PlanTable::SkillDetail weapon;
    weapon.InjuryType = injuryType;
    weapon.Element = element;
    EXPECT_EQ(hero.AddRoleAttributeHarm(50, weapon), harm) << injuryType << ' ' << element;
  }
}

}  // namespace
