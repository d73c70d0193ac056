/*
 * Checks the game's tables: their sizes, sample rows, references from one table to another, and
 * the lookups that find rows by something other than their id. Describe turns a row into text by
 * visiting its columns, so one comparison covers the whole row. The last tests check how bosses
 * drop pieces and how slots are named.
 */
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "gamedata/equip_slot.h"
#include "gamedata/tables/config_manager.h"
#include "support/engine_test.h"

namespace PlanTable {
namespace {

using namespace ConfigManager;
using TablesTest = test::EngineTest;

// The columns that are not zero or empty.
template <class Row>
std::string Describe(int id) {
  // The id must exist, as the row is used without a test for null. A column that should be zero
  // but is not shows up as an extra cell, so the comparisons cover the columns left out too.
  std::vector<std::string> cells;
  GetConfigById<Row>(id)->VisitFields([&]<class T>(std::string_view column, const T& value) {
    if (value == T{} || column == "Id") return;
    // Lists are joined with commas; everything else is printed as it is.
    if constexpr (std::same_as<T, std::vector<std::string>>) {
      cells.push_back(fmt::format("{}={}", column, fmt::join(value, ",")));
    } else {
      cells.push_back(fmt::format("{}={}", column, value));
    }
  });
  return fmt::to_string(fmt::join(cells, " "));
}

TEST_F(TablesTest, HoldAllTheirRowsInTheOrderOfTheIds) {
  std::string sizes;
  GetInstance().ForEachTable([&](std::string_view name, const auto& rows) {
    sizes += fmt::format("{} {}, ", name, rows.size());
    // Ids start at 1 and have no gaps, so the last id of a table equals its size. The check on
    // Level below relies on that.
    for (int id = 1; const auto& row : rows) EXPECT_EQ(row.Id, id++) << name;
  });
  EXPECT_EQ(sizes,
            "MagicBookCategory 13, Global 1, Level 27, HeroData 100, SkillCategory 22, TalentCategory 9, Equip 70, "
            "MagicBookDetail 130, RoleInformation 7, Monster 50, Item 10, TalentDetail 450, BrushMon 123, "
            "EquipSlotStrength 50, SkillDetail 170, MonsterDrop 28, RoleUpgrade 70, Synthesis 56, Buff 4, ");
  EXPECT_EQ(GetConfigList<Level>().back(), GetConfigById<Level>(GetConfigSize<Level>()));
  // One below the first id and one past the last of the 27 levels give null, and so does a
  // negative id.
  for (const int id : {-1, 0, 28}) EXPECT_EQ(GetConfigById<Level>(id), nullptr);
}

TEST_F(TablesTest, RulesGiveTheRightRows) {
  // Rows follow in blocks, so an id can be worked out. With nine levels to a kind, level 1 of kind
  // 2 is row 9 + 1 = 10. With ten levels to a role, level 10 of role 4 is row 3 * 10 + 10 = 40,
  // and with fifty to a talent, level 7 of talent 7 is row 6 * 50 + 7 = 307.
  EXPECT_EQ(
      Describe<Level>(10),
      "LevelId=1 Name=森林小径 Kind=2 StarNum=2 Thumb=map01 MapGroup=1 MaxResurgenceCount=1 Unlock=1#9 TimeSpeed=1 "
      "EnemyHpAdd=108 EnemyACAdd=45 EnemyDcAdd=45 GoldAdd=45 Boss01=26 Boss02=27 Boss03=28 Conditions01=40 "
      "Conditions02=80 Conditions03=120");
  EXPECT_EQ(Describe<BrushMon>(108), "MapGroup=6 RefreshLV=5 Spot=0 Time=2 Mon=8#2,9#4,11#1");
  EXPECT_EQ(Describe<BrushMon>(109), "MapGroup=6 RefreshLV=7 Spot=0 Time=2 Mon=9#4,10#2,11#3,12#1");
  EXPECT_EQ(Describe<Monster>(4),
            "Name=刺荆 HP=15 ATK=4 Def=1 MoveSpeed=50 Image=MOBS08 MonSort=1 Skill=土龙弹 HitEffect=土龙弹受伤 "
            "CastRange=1000 TriggerRange=150 Time=8000 Duration=4000 AttackType=1 Drop1=4#4 Drop2=10#1 Dropweight1=300 "
            "Dropweight2=30 Group=1 Exp=10");
  EXPECT_EQ(
      Describe<SkillDetail>(119),
      "CategoryId=12 Level=9 Name=火球术 Icon=火球术 Type=1 ATK=28 FixPower=100 Sound=火1 Time=2822 Duration=1680 "
      "InjuryType=2 Element=3 BuffType=3 BuffInfo=2700 BuffProbability=45 SkillDmgCnt1=5 HitEffect=击中火 "
      "CastRange1=420 DmgRange=1 About=冷却减少+3%");
  EXPECT_EQ(Describe<MagicBookDetail>(121),
            "CategoryId=13 Level=1 Name=冷却之书 Icon=冷却之书 Time=2 About=冷却减少+2%");
  // Heal is printed with as many digits as a float needs, which is where the final 5 comes from.
  EXPECT_EQ(Describe<HeroData>(100), "Exp=50000 HP=760 ATK=45 Def=15 MoveSpeed=120 Heal=6.3333335 Scope=100");
  EXPECT_EQ(Describe<RoleUpgrade>(40), "RoleId=4 Name=撒币 Level=10 UpgradeGold=25000 FireAdd=50 Scope=100");
  EXPECT_EQ(Describe<TalentDetail>(307), "CategoryId=7 Level=7 UpgradeGold=1200 MoveSpeed=2.1");
  EXPECT_EQ(Describe<TalentDetail>(149), "CategoryId=3 Level=49 UpgradeGold=9700 IntervalAdd=14.7");
  EXPECT_EQ(Describe<Equip>(70), "Name=黑洞吸收者 Looks=1盾牌05 Backdrop=5 StdMode=8 HP=23 Def=5 ExpAdd=4 Price=320");
  EXPECT_EQ(Describe<Synthesis>(56), "Deduct=69 quantity=2 Reward=70 Item=10#100 Chance=5");
  EXPECT_EQ(Describe<EquipSlotStrength>(50), "NeedGold=5000 Item=1007#10 RewardAttribute=3#7,7#1");
}

TEST_F(TablesTest, ReferToRowsThatExist) {
  for (const Level* level : GetConfigList<Level>()) {
    for (const int boss : {level->Boss01, level->Boss02, level->Boss03}) {
      // Bosses are in group 2 and the monsters of the waves in group 1. A reference to a missing
      // row would end the test run here, as the pointer is used at once.
      EXPECT_EQ(GetConfigById<Monster>(boss)->Group, 2);
    }
  }
  for (const BrushMon* wave : GetConfigList<BrushMon>()) {
    // Entries look like "8#2". std::stoi stops at the first character that is no digit, so it
    // reads the monster's id 8.
    for (const std::string& pair : wave->Mon) EXPECT_EQ(GetConfigById<Monster>(std::stoi(pair))->Group, 1);
  }
  for (const SkillDetail* weapon : GetConfigList<SkillDetail>()) {
    // The name is stored in both tables, so a change to one has to be made in the other.
    EXPECT_EQ(GetConfigById<SkillCategory>(weapon->CategoryId)->Name, weapon->Name);
  }
  for (const RoleInformation* role : GetConfigList<RoleInformation>()) {
    EXPECT_EQ(GetConfigById<SkillCategory>(role->StartingSkillId)->Name, role->StartingSkills);
  }
}

TEST_F(TablesTest, IndexesFindRowsOrNothing) {
  EXPECT_EQ(GetRoleUpgrade(4, 10)->Id, 40);
  // Each lookup is asked once for a row that exists and once for one just outside: level 11 of a
  // role, level 0 of a talent, kind 4 of a level. All of these answer null.
  EXPECT_EQ(GetRoleUpgrade(4, 11), nullptr);
  EXPECT_EQ(GetRoleUpgrade(99, 1), nullptr);
  EXPECT_EQ(GetTalentDetail(3, 50)->Id, 150);
  EXPECT_EQ(GetTalentDetail(3, 0), nullptr);
  EXPECT_EQ(GetLevelSize(), 9);
  EXPECT_EQ(GetLevelById(1, 2)->Id, 10);
  EXPECT_EQ(GetLevelById(1, 4), nullptr);
  // Row 10 carries Unlock=1#9, so passing level 9 of kind 1 opens it. Kind 3 is the last, and
  // nothing follows its level 9.
  EXPECT_EQ(GetUnLockLevel(9, 1)->Id, 10);
  EXPECT_EQ(GetUnLockLevel(9, 3), nullptr);
  EXPECT_EQ(GetSynthByDeduct(69)->Id, 56);
  EXPECT_EQ(GetSynthByDeduct(70), nullptr);
  EXPECT_EQ(GetItemByName("金币")->Id, 4);
  EXPECT_EQ(GetDropEquip(3), nullptr);
}

TEST_F(TablesTest, BossesDropEveryKindEquallyInHalfTheirDeaths) {
  std::map<int, int> drops;
  // Half of 28,000 deaths drop something, and 14,000 drops over 14 pieces make 1000 each. The
  // drops are random, and their usual spread is about 31, so the margin of 150 is seldom reached
  // by chance.
  for (int death = 0; death < 28'000; ++death) {
    if (const Equip* piece = GetDropEquip(2)) ++drops[piece->Id];
  }
  EXPECT_EQ(drops.size(), 14u);
  for (const auto& [id, count] : drops) {
    EXPECT_EQ(GetConfigById<Equip>(id)->Backdrop, 1);
    EXPECT_NEAR(count, 1000, 150);
  }
}

TEST(EquipSlots, ComeFromCodesAndExactNames) {
  std::string names;
  // Codes 1 to 8 are slots, while 0 and 9 on either side give None. Every name must lead back to
  // its slot, and names count only in their exact spelling, so "ring" is None.
  for (int code = 0; code <= 9; ++code) {
    const EquipSlot slot = EquipSlots::GetType(code);
    EXPECT_EQ(EquipSlots::GetType(EquipSlots::GetName(slot)), slot);
    names += fmt::format("{} ", EquipSlots::GetName(slot));
  }
  EXPECT_EQ(names, "None Helmet ChestArmour HandArmour Shoe Necklace Ring Weapon Shield None ");
  EXPECT_EQ(EquipSlots::GetType("ring"), EquipSlot::None);
}

}  // namespace
}  // namespace PlanTable
