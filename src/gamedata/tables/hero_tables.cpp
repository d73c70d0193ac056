/*
 * Generates the tables of the hero's growth from lists by grade, by role and by talent. Grades are
 * read straight from parallel arrays, with defence and healing derived from them. Roles and
 * talents are each expanded into one row per level, which holds the whole bonus at that level, so
 * a reader needs one row and no summing. The order of the lists ties the tables together: a role's
 * or talent's position gives its id, and the detail rows refer back to that id.
 */
#include "gamedata/tables/config_data.h"

namespace PlanTable::ConfigData {
namespace {

// Sizes the three arrays below, which share an index: grade 1 is at 0. A list with too few numbers
// would still compile and end in zeros.
constexpr int kGrades = 100;

// By grade, ten to a line.
// clang-format off
constexpr int kExp[kGrades] = {
       10,    40,   500,  1000,  1200,  1400,  1600,  1800,  2000,  2200,  // 1
     2400,  2600,  2800,  3000,  3200,  3600,  4000,  4400,  4800,  5200,  // 11
     5600,  6000,  6400,  6800,  7200,  7600,  8000,  8400,  8800,  9200,  // 21
     9600, 10000, 10000, 10000, 15000, 15000, 15000, 15000, 15000, 15000,  // 31
    20000, 20000, 20000, 20000, 20000, 30000, 30000, 30000, 30000, 30000,  // 41
    30000, 30000, 30000, 30000, 30000, 50000, 50000, 50000, 50000, 50000,  // 51
    50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000,  // 61
    50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000,  // 71
    50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000,  // 81
    50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000,  // 91
};

// Also sets the healing, which HeroData() derives from it.
constexpr int kHp[kGrades] = {
     40,  40,  50,  50,  60,  60,  70,  70,  70,  80,  // 1
     80,  90,  90,  90, 100, 100, 110, 110, 110, 120,  // 11
    120, 140, 140, 140, 160, 160, 180, 180, 180, 200,  // 21
    200, 200, 220, 220, 240, 240, 240, 260, 260, 280,  // 31
    280, 280, 300, 300, 320, 320, 320, 340, 340, 360,  // 41
    360, 360, 380, 380, 400, 400, 400, 420, 420, 440,  // 51
    440, 440, 460, 460, 480, 480, 480, 500, 500, 520,  // 61
    520, 520, 540, 540, 560, 560, 560, 580, 580, 600,  // 71
    600, 600, 620, 620, 640, 640, 640, 660, 660, 680,  // 81
    680, 680, 700, 700, 720, 720, 720, 740, 740, 760,  // 91
};

// Also sets the defence, which HeroData() derives from it.
constexpr int kAtk[kGrades] = {
     5,  5,  6,  6,  7,  7,  8,  8,  8,  9,  // 1
     9, 10, 10, 10, 11, 11, 12, 12, 12, 13,  // 11
    13, 14, 14, 14, 15, 15, 16, 16, 16, 17,  // 21
    17, 18, 18, 18, 19, 19, 20, 20, 20, 21,  // 31
    21, 22, 22, 22, 23, 23, 24, 24, 24, 25,  // 41
    25, 26, 26, 26, 27, 27, 28, 28, 28, 29,  // 51
    29, 30, 30, 30, 31, 31, 32, 32, 32, 33,  // 61
    33, 34, 34, 34, 35, 35, 36, 36, 36, 37,  // 71
    37, 38, 38, 38, 39, 39, 40, 40, 40, 41,  // 81
    41, 42, 42, 42, 43, 43, 44, 44, 44, 45,  // 91
};
// clang-format on

using UpgradeRow = PlanTable::RoleUpgrade;

// The number of rows for each role, and the length of the price and bonus lists.
constexpr int kRoleLevels = 10;
// Each price is for one step, and the first level is free. Buying every level up to 10 comes to
// 100000 in all.
constexpr int kRolePrices[kRoleLevels] = {0, 1000, 3000, 5000, 7000, 10000, 13000, 16000, 20000, 25000};

// Stands for a bonus column, be it of whole numbers or not.
using SetBonus = void(UpgradeRow& row, int percent);
// The column is a template argument, so columns of int and of float both yield a function of the
// same type, which one table can hold. Pointers to the members themselves would differ in type.
template <auto Column>
void Set(UpgradeRow& row, int percent) {
  // Replaces the value instead of adding to it, so a role's two bonuses must use different
  // columns.
  row.*Column = percent;
}

// The first bonus grows evenly from level 1 and is worked out as step times level. The second
// follows a list of totals that is zero below the role's NeedLevel: with 3 there, the first two
// entries are 0. The two must be changed together.
struct RoleBonuses {
  SetBonus* first;
  int firstPerLevel;
  SetBonus* second;
  int secondByLevel[kRoleLevels];
};

// In the order of the roles.
// clang-format off
constexpr RoleBonuses kRoleBonuses[] = {
  // first                          step second                         by level
    {Set<&UpgradeRow::PhysicalAdd>,   5, Set<&UpgradeRow::ExpAdd>,      { 0,  0,  5, 10, 15, 20, 25, 30, 40, 50}},
    {Set<&UpgradeRow::IceAdd>,        5, Set<&UpgradeRow::DmgRange>,    { 0,  0,  4,  6, 10, 14, 18, 22, 26, 30}},
    {Set<&UpgradeRow::PoisonAdd>,     5, Set<&UpgradeRow::Duration>,    { 0,  0,  2,  4,  6,  8, 10, 12, 15, 20}},
    {Set<&UpgradeRow::FireAdd>,       5, Set<&UpgradeRow::Scope>,       { 0,  0, 10, 20, 30, 40, 50, 60, 80, 100}},
    {Set<&UpgradeRow::ThunderAdd>,    5, Set<&UpgradeRow::HpAdd>,       { 0,  0,  2,  4,  6,  8, 10, 12, 15, 20}},
    {Set<&UpgradeRow::ElementAdd>,    3, Set<&UpgradeRow::CastRange>,   { 0,  0,  2,  4,  6,  8, 10, 12, 15, 20}},
    {Set<&UpgradeRow::HarmAdd>,       2, Set<&UpgradeRow::IntervalAdd>, { 0,  0,  2,  3,  4,  5,  6,  7,  8, 10}},
};
// clang-format on

using TalentRow = PlanTable::TalentDetail;

// Used both for a talent's top level and for the number of its detail rows, so every level up to
// the top has a row.
constexpr int kTalentLevels = 50;

// The position in kTalents, counted from 1, is the talent's id in both tables.
struct Talent {
  const char* name;
  const char* icon;
  const char* about;
  // The one bonus column that this talent fills; it is 0 in the rows of the other talents.
  float TalentRow::*column;
  int tenthsPerLevel;  // Of a percent. Dividing last gives the float nearest to the product, as 0.3f * level does not.
};

// clang-format off
constexpr Talent kTalents[] = {
  // name        icon        about           column                   tenths
    {"天生神力", "talent01", "加攻击力",     &TalentRow::ATKAdd,         10},
    {"生命强化", "talent02", "增加生命",     &TalentRow::Hp,             30},
    {"快速装弹", "talent03", "减少冷却",     &TalentRow::IntervalAdd,     3},
    {"炼金术",   "talent04", "金币加成",     &TalentRow::GoldAdd,        40},
    {"天人合一", "talent05", "经验加成",     &TalentRow::ExpAdd,         20},
    {"偷取",     "talent06", "增加拾取范围", &TalentRow::ScopeAdd,       20},
    {"移动速度", "talent07", "移动速度",     &TalentRow::MoveSpeed,       3},
    {"生命恢复", "talent08", "生命恢复",     &TalentRow::HpAdd,          20},
    {"法术范围", "talent09", "法术范围",     &TalentRow::MagicAdd,       10},
};
// clang-format on

int TalentPrice(int level) {
  // Levels 3 to 48 follow the formula, from 400 to 9400. The ends are set by hand: the formula
  // would make level 1 free, and would give 200, 9600 and 9800 for levels 2, 49 and 50.
  switch (level) {
    case 1:
      return 100;
    case 2:
      return 250;
    case 49:
      return 9700;
    case 50:
      return 10000;
    default:
      return 200 * (level - 1);
  }
}

}  // namespace

std::vector<PlanTable::HeroData> HeroData() {
  std::vector<PlanTable::HeroData> rows;
  for (int i = 0; i < kGrades; ++i) {
    auto& row = AddRow(rows);
    row.Exp = kExp[i];
    row.HP = kHp[i];
    row.ATK = kAtk[i];
    // Uses the attack set just above. The float divisor keeps the fraction: an attack of 5 gives
    // about 1.67, where whole numbers would give 1.
    row.Def = row.ATK / 3.0f;
    row.MoveSpeed = 120;
    // At this rate the base life is regained in 120 seconds at every grade. HP is a float, so 40 /
    // 120 gives 0.33 and not 0.
    row.Heal = row.HP / 120;
    row.Scope = 100;
  }
  return rows;
}

// The ids are written out and must stay 1, 2, 3 and so on in row order: GetConfigById finds a row
// by its position, and RoleUpgrade() uses the id as an index into kRoleBonuses. A new role needs
// an entry there too.
std::vector<PlanTable::RoleInformation> RoleInformation() {
  // clang-format off
  return {
    // Id Name    Skill its name    WeaponLooks Attribute1 Attribute2 NeedLevel Unlock       Ad
      {1, "二匕",    1, "追魂刺",   "0二匕01",  {"1#5"},   {"2#5"},          3, {},          0},
      {2, "贩剑",    6, "冰龙破",   "0贩剑01",  {"2#5"},   {"6#4"},          3, {"4#1000"},  1},
      {3, "制杖",    9, "毒爆",     "0制杖01",  {"3#5"},   {"4#2"},          3, {"4#1000"},  1},
      {4, "撒币",   12, "火球术",   "0撒币01",  {"4#5"},   {"8#10"},         3, {"4#1000"},  1},
      {5, "持盾",   15, "雷箭",     "0持盾01",  {"5#5"},   {"7#1"},          3, {"4#1000"},  1},
      {6, "搞矛",   13, "火龙卷",   "0搞矛01",  {"6#5"},   {"5#5"},          3, {"4#5000"},  0},
      {7, "持矢",    2, "回旋一击", "0持矢01",  {"7#5"},   {"3#2"},          3, {"4#10000"}, 0},
  };
  // clang-format on
}

// Ten rows for each role, in order of level. Role 2 at level 3 is row 13, with a price of 3000, 5
// * 3 = 15 IceAdd and 4 DmgRange.
std::vector<PlanTable::RoleUpgrade> RoleUpgrade() {
  std::vector<PlanTable::RoleUpgrade> rows;
  for (const PlanTable::RoleInformation& role : RoleInformation()) {
    const RoleBonuses& bonuses = kRoleBonuses[role.Id - 1];
    for (int level = 1; level <= kRoleLevels; ++level) {
      auto& row = AddRow(rows);
      row.RoleId = role.Id;
      row.Name = role.Name;
      row.Level = level;
      row.UpgradeGold = kRolePrices[level - 1];
      bonuses.first(row, bonuses.firstPerLevel * level);
      bonuses.second(row, bonuses.secondByLevel[level - 1]);
    }
  }
  return rows;
}

std::vector<PlanTable::TalentCategory> TalentCategory() {
  std::vector<PlanTable::TalentCategory> rows;
  for (const Talent& talent : kTalents) {
    auto& row = AddRow(rows);
    row.Name = talent.name;
    row.Icon = talent.icon;
    row.About = talent.about;
    row.Highest = kTalentLevels;
  }
  return rows;
}

// Fifty rows for each talent, 450 in all. Talent 3 at level 5 is row 105, and its IntervalAdd is 3
// * 5 / 10 = 1.5 percent.
std::vector<PlanTable::TalentDetail> TalentDetail() {
  std::vector<PlanTable::TalentDetail> rows;
  // Counts in step with the ids that AddRow gives in TalentCategory(), since both walk kTalents
  // from the start.
  for (int categoryId = 1; const Talent& talent : kTalents) {
    for (int level = 1; level <= kTalentLevels; ++level) {
      auto& row = AddRow(rows);
      row.CategoryId = categoryId;
      row.Level = level;
      row.UpgradeGold = TalentPrice(level);
      row.*talent.column = talent.tenthsPerLevel * level / 10.0f;
    }
    ++categoryId;
  }
  return rows;
}

// The row is not made by AddRow, so its id is written out.
std::vector<PlanTable::Global> Global() { return {{1, "100#1"}}; }

}  // namespace PlanTable::ConfigData
