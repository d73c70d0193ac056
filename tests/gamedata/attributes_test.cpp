#include "gamedata/global_config.h"
#include "gamedata/player_attribute.h"
#include "gamedata/save/data_base.h"
#include "gamedata/stored_test.h"
#include "gamedata/tables/config_manager.h"

namespace {

using PlanTable::ConfigManager::GetConfigById;
using Type = PlayerAttribute::Type;

class AttributesTest : public test::StoredTest {
 protected:
  ~AttributesTest() override {
    GlobalConfig::RoleInformation = nullptr;
    GlobalConfig::Equipages.clear();
  }
};

TEST_F(AttributesTest, TalentsRoleAndEquipmentAddUp) {
  DataBase::GetRoleData().TalentLevelMap = {{1, 10}, {2, 5}, {3, 5}};
  DataBase::GetRoleData().RoleGradeMap = {{1, 10}, {7, 10}};
  GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(7);
  GlobalConfig::Equipages = {GetConfigById<PlanTable::Equip>(30), GetConfigById<PlanTable::Equip>(70)};

  const ItemAttribute sum = ItemAttribute::GetSum();
  EXPECT_EQ(sum.AtkAdd, 10 + 15);
  EXPECT_EQ(sum.IntervalAdd, 1.5 + 10 + 5);
  EXPECT_EQ(sum.PhysicalAtkAdd, 20);
  EXPECT_EQ(sum.ThunderAtkAdd, 20);
  EXPECT_EQ(sum.HpCoefficient, 15 + 12 + 23);
  EXPECT_EQ(sum.Hp, 0);
  EXPECT_EQ(ItemAttribute::GetSum(GlobalConfig::Equipages).Hp, 12 + 23);
}

TEST_F(AttributesTest, WhatHasNoRowAddsNothing) {
  DataBase::GetRoleData().TalentLevelMap = {{77, 1}, {2, 51}, {3, -1}, {1, 4}};
  GlobalConfig::Equipages = {GetConfigById<PlanTable::Equip>(999)};
  EXPECT_EQ(ItemAttribute::GetSum().AtkAdd, 4);

  GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(1);
  EXPECT_EQ(ItemAttribute::GetSum().PhysicalAtkAdd, 0);
  DataBase::GetRoleData().RoleGradeMap[1] = 11;
  EXPECT_EQ(ItemAttribute::GetSum().PhysicalAtkAdd, 0);
}

TEST(PlayerAttribute, AppliesCoefficients) {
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

TEST(PlayerAttribute, PicksTheDamageBonusByTheWeaponsKind) {
  const PlayerAttribute hero = PlayerAttribute::FromBonuses(
      {.PhysicalAtkAdd = 2, .IceAtkAdd = 4, .PoisonAtkAdd = 6, .FireAtkAdd = 20, .ThunderAtkAdd = 8});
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
