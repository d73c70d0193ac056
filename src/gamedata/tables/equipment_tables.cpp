/*
 * Generates the rows of equipment, synthesis and slot strengthening from compact lists. Equipment
 * is laid out kind by kind with five tiers each, so 14 kinds give 70 rows whose ids run on from
 * tier to tier. Synthesis walks those same rows and relies on that layout to find the next tier at
 * the next id. Strengthening is independent of both and makes one step from each entry of its
 * reward list.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "gamedata/tables/config_data.h"

namespace PlanTable::ConfigData {
namespace {

using EquipRow = PlanTable::Equip;

// Sizes the names, bonuses and recipes. Raising it without extending those lists would leave null
// texts and zero bonuses, and would shift the ids of every kind after the first.
constexpr int kTiers = 5;
constexpr int kLowestPrice = 20;  // Doubles with each tier.

struct Bonus {
  // Equip() writes through this, so each kind picks its own columns.
  int EquipRow::*column;
  // The full bonus at a tier, not a gain on the tier before: the first kind has 12 HP at tier 3,
  // not 4 + 8 + 12.
  int byTier[kTiers];
};

struct Kind {
  // Kinds may share a code, as seven of them do with 7, so it does not identify a kind.
  int slotCode;
  const char* looks;  // The tier is appended in two digits.
  const char* names[kTiers];
  // All three must be given, each with a different column. An omitted one would have a null
  // column, which Equip() would still write through, and a repeated column would keep just the
  // later value.
  Bonus bonuses[3];
};

// clang-format off
constexpr Kind kKinds[] = {
    {1, "3头盔", {"钢铁头盔", "光辉护帽", "破坏头盔", "邪恶头盔", "圣殿头盔"},
     {{&EquipRow::HP,          { 4,  8, 12, 16, 20}},
      {&EquipRow::ExpAdd,      { 0,  3,  6, 12, 24}},
      {&EquipRow::Duration,    { 0,  0,  1,  2,  3}}}},
    {2, "4胸甲", {"钢铁胸甲", "光辉皮甲", "破坏铠甲", "邪恶胸甲", "圣殿护甲"},
     {{&EquipRow::HP,          { 6, 12, 18, 24, 30}},
      {&EquipRow::Def,         { 0,  5, 10, 15, 20}},
      {&EquipRow::HpAdd,       { 0,  0,  3,  5,  8}}}},
    {3, "5手甲", {"钢铁护手", "光辉手甲", "破坏手甲", "邪恶手甲", "圣殿护手"},
     {{&EquipRow::ATK,         { 5, 10, 15, 20, 30}},
      {&EquipRow::IntervalAdd, { 0,  0,  1,  2,  3}},
      {&EquipRow::Duration,    { 0,  3,  6,  9, 12}}}},
    {4, "6足甲", {"钢铁足甲", "光辉足甲", "破坏足甲", "邪恶足甲", "圣殿足甲"},
     {{&EquipRow::IntervalAdd, { 0,  1,  2,  3,  4}},
      {&EquipRow::MoveSpeed,   { 2,  4,  8, 12, 15}},
      {&EquipRow::Duration,    { 0,  0,  0,  3,  6}}}},
    {5, "7项链", {"秘银项链", "光辉项链", "破坏吊坠", "邪恶吊坠", "圣殿项链"},
     {{&EquipRow::HP,          { 3,  6,  9, 12, 15}},
      {&EquipRow::ExpAdd,      { 0,  3,  6, 12, 24}},
      {&EquipRow::HpAdd,       { 0,  0,  1,  3,  5}}}},
    {6, "8戒指", {"秘银戒指", "光辉戒指", "破坏戒指", "邪恶戒指", "圣殿戒指"},
     {{&EquipRow::HP,          { 0,  3,  6,  9, 12}},
      {&EquipRow::ATK,         { 0,  0,  5, 10, 15}},
      {&EquipRow::IntervalAdd, { 1,  2,  3,  4,  5}}}},
    {7, "1匕首", {"精铁匕首", "撕裂之牙", "剜心之匕", "龙息火匕", "深红之牙"},
     {{&EquipRow::ATK,         { 4,  8, 12, 20, 30}},
      {&EquipRow::IntervalAdd, { 0,  0,  1,  2,  3}},
      {&EquipRow::Duration,    { 0,  3,  6,  9, 12}}}},
    {7, "1短剑", {"勇士短剑", "符文短剑", "天使之剑", "钛金短剑", "地狱之约"},
     {{&EquipRow::ATK,         {10, 15, 20, 35, 50}},
      {&EquipRow::ExpAdd,      { 0,  3,  6, 12, 24}},
      {&EquipRow::Duration,    { 0,  0,  2,  5,  8}}}},
    {7, "1短杖", {"魔法短杖", "秘法短杖", "水晶短杖", "钻石短杖", "陨石之杖"},
     {{&EquipRow::ATK,         { 3,  6, 10, 15, 20}},
      {&EquipRow::IntervalAdd, { 0,  0,  1,  2,  3}},
      {&EquipRow::MoveSpeed,   { 0,  2,  3,  4,  5}}}},
    {7, "1飞镖", {"锈铁飞镖", "合金飞镖", "秘银飞镖", "玄铁飞镖", "钛金飞镖"},
     {{&EquipRow::ATK,         { 3,  6, 10, 15, 20}},
      {&EquipRow::ExpAdd,      { 0,  2,  5,  9, 14}},
      {&EquipRow::Duration,    { 0,  0,  1,  2,  3}}}},
    {7, "1斧头", {"铁镐", "双刃斧", "黑金战斧", "黄金双刃斧", "暗灭战斧"},
     {{&EquipRow::HP,          { 0,  3,  6,  9, 12}},
      {&EquipRow::ATK,         { 5, 10, 15, 25, 35}},
      {&EquipRow::ExpAdd,      { 0,  0,  3,  6,  9}}}},
    {7, "1棍", {"狼牙棒", "铸铁狼牙棒", "黄金狼牙棒", "恶魔之手", "炎魔之握"},
     {{&EquipRow::ATK,         { 5, 10, 15, 25, 35}},
      {&EquipRow::IntervalAdd, { 0,  0,  1,  2,  3}},
      {&EquipRow::Duration,    { 0,  2,  4,  8, 16}}}},
    {7, "1巨剑", {"精磨巨剑", "护卫者巨剑", "宽刃巨剑", "秘法者巨剑", "狂暴者巨剑"},
     {{&EquipRow::ATK,         { 3,  6, 10, 15, 20}},
      {&EquipRow::Def,         { 0,  0,  1,  3,  5}},
      {&EquipRow::ExpAdd,      { 0,  2,  5,  9, 14}}}},
    {8, "1盾牌", {"防御者", "黄金护盾", "远古壁垒", "大天使盾", "黑洞吸收者"},
     {{&EquipRow::HP,          { 5,  8, 12, 17, 23}},
      {&EquipRow::Def,         { 0,  0,  1,  3,  5}},
      {&EquipRow::ExpAdd,      { 0,  1,  2,  3,  4}}}},
};
// clang-format on

struct Recipe {
  // "10#30" asks for 30 of item 10, so that id in Item() must keep its meaning.
  const char* material;
  int chance;
};

// By the tier used up, the same for every kind.
constexpr Recipe kRecipes[kTiers - 1] = {{"10#10", 100}, {"10#30", 60}, {"10#60", 20}, {"10#100", 5}};

// By step, five to a line; the rest is null.
// clang-format off
constexpr std::array<const char*, 3> kStrengthRewards[] = {
    {"1#2"},         {"1#2", "2#1"},  {"1#3", "2#2"},         {"1#3", "2#2"},  {"3#3", "6#3"},
    {"1#3", "2#2"},  {"1#3", "2#2"},  {"1#4", "2#2", "4#3"},  {"1#4", "2#2"},  {"3#3", "7#1"},
    {"1#4", "2#2"},  {"1#4", "2#2"},  {"1#5", "2#3"},         {"1#5", "2#3"},  {"3#4", "6#4"},
    {"1#5", "2#3"},  {"1#5", "2#3"},  {"1#6", "2#3", "4#4"},  {"1#6", "2#3"},  {"3#4", "8#1"},
    {"1#6", "2#4"},  {"1#6", "2#4"},  {"1#7", "2#4"},         {"1#7", "2#4"},  {"3#5", "6#5"},
    {"1#7", "2#4"},  {"1#7", "2#4"},  {"1#8", "2#5", "4#5"},  {"1#8", "2#5"},  {"3#5", "7#1"},
    {"1#8", "2#5"},  {"1#8", "2#5"},  {"1#9", "2#5"},         {"1#9", "2#5"},  {"3#6", "6#6"},
    {"1#9", "2#6"},  {"1#9", "2#6"},  {"1#10", "2#6", "4#6"}, {"1#10", "2#6"}, {"3#6", "8#1"},
    {"1#10", "2#6"}, {"1#10", "2#6"}, {"1#11", "2#7"},        {"1#11", "2#7"}, {"3#7", "6#7"},
    {"1#11", "2#7"}, {"1#11", "2#7"}, {"1#12", "2#7", "4#7"}, {"1#12", "2#7"}, {"3#7", "7#1"},
};
// clang-format on

}  // namespace

// The id is five times the kind's position, counted from 0, plus the tier: the second kind at tier
// 3 is row 8, with 18 HP, 10 Def and 3 HpAdd. Drops name pieces by these ids, so a kind inserted
// in the middle would change what they refer to.
std::vector<PlanTable::Equip> Equip() {
  std::vector<PlanTable::Equip> rows;
  for (const Kind& kind : kKinds) {
    for (int tier = 1; tier <= kTiers; ++tier) {
      // The reference holds only until the next AddRow, which may move the rows.
      auto& row = AddRow(rows);
      row.Name = kind.names[tier - 1];
      row.Looks = fmt::format("{}{:02}", kind.looks, tier);
      row.Backdrop = tier;
      row.StdMode = kind.slotCode;
      // Columns that the kind does not name keep their default of 0.
      for (const Bonus& bonus : kind.bonuses) row.*bonus.column = bonus.byTier[tier - 1];
      // From tier 1 to 5 this gives 20, 40, 80, 160 and 320.
      row.Price = kLowestPrice << (tier - 1);
    }
  }
  return rows;
}

// Four rows for each kind, 56 in all. Because top tiers are skipped, a recipe's id is not that of
// its piece: piece 6 is used up by recipe 5.
std::vector<PlanTable::Synthesis> Synthesis() {
  std::vector<PlanTable::Synthesis> rows;
  for (const PlanTable::Equip& piece : Equip()) {
    // The top tier has no recipe, and the id after it belongs to another kind or to no piece at
    // all.
    if (piece.Backdrop == kTiers) continue;
    const Recipe& recipe = kRecipes[piece.Backdrop - 1];
    auto& row = AddRow(rows);
    row.Deduct = piece.Id;
    row.quantity = 2;
    // The same kind, one tier up, because Equip() adds the tiers of a kind one after the other.
    row.Reward = piece.Id + 1;
    row.Item = recipe.material;
    row.Chance = recipe.chance;
  }
  return rows;
}

std::vector<PlanTable::EquipSlotStrength> EquipSlotStrength() {
  std::vector<PlanTable::EquipSlotStrength> rows;
  for (const auto& rewards : kStrengthRewards) {
    auto& row = AddRow(rows);
    row.NeedGold = 100 * row.Id;
    // The count grows by one every five steps: steps 1 to 4 take 1, step 5 takes 2, step 49 takes
    // 10. Only step 50 meets the cap, as it would come to 11.
    row.Item = fmt::format("1007#{}", std::min(row.Id / 5 + 1, 10));
    row.RewardAttribute = TextList(rewards);
  }
  return rows;
}

}  // namespace PlanTable::ConfigData
