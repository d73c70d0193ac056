/*
 * Generates the levels and their waves of monsters, and lists the buffs and items. Each map
 * appears once per difficulty, and strength rises along the whole chain of levels. A level does
 * not hold its waves: it names a map group, and the wave rows of that group give the monsters for
 * each grade. The groups share one list of waves that later groups enter further down, with a few
 * early waves replaced.
 */
#include <array>
#include <utility>

#include <fmt/format.h>

#include "gamedata/tables/config_data.h"

namespace PlanTable::ConfigData {
namespace {

// The position in kMaps, counted from 1, is the map's LevelId at every difficulty.
struct Map {
  const char* name;
  const char* thumb;
  // From 1 to kMapGroups; maps with the same number share their waves.
  int group;
  int bosses[3];
  // Matched to the bosses by position: on the first map, boss 26 goes with 40 and boss 27 with 80.
  int bossWaves[3];
};

// clang-format off
constexpr Map kMaps[] = {
  // name        thumb    group bosses        at waves
    {"森林小径", "map01",    1, {26, 27, 28}, {40, 80, 120}},
    {"淤泥林地", "map02",    1, {29, 30, 31}, {40, 80, 120}},
    {"炙热沙漠", "map03",    2, {32, 33, 34}, {45, 90, 135}},
    {"严寒冰川", "map04",    2, {35, 36, 37}, {45, 90, 135}},
    {"毒物沼泽", "map05",    3, {38, 39, 40}, {50, 100, 150}},
    {"神秘溶洞", "map06",    3, {41, 42, 43}, {50, 100, 150}},
    {"熔岩火山", "map07",    4, {44, 45, 46}, {55, 110, 165}},
    {"复兴之路", "map08",    5, {47, 48, 49}, {60, 120, 180}},
    {"天空之境", "map09",    6, {47, 48, 49}, {65, 130, 195}},
};
// clang-format on

constexpr int kDifficulties = 3;
// What each level adds to the one before, in percent.
constexpr int kHealthStep = 12;
// Applies alike to EnemyACAdd, EnemyDcAdd and GoldAdd.
constexpr int kStrengthStep = 5;

// Must cover the highest group in kMaps, or the maps of that group would have no wave rows.
constexpr int kMapGroups = 6;
// Grades run 1, 3, 5 and so on, so the 23 waves of the first group reach grade 45 and the 18 of
// the sixth reach 35.
constexpr int kGradesPerWave = 2;
constexpr int kSecondsPerWave = 2;

// Pairs of monster id and count; the rest is null.
using Wave = std::array<const char*, 6>;

// The first group runs through all of these. Each later group starts one further down.
// clang-format off
constexpr Wave kWaves[] = {
    {"1#4", "2#2", "3#1"},
    {"2#5", "3#2", "4#1"},
    {"3#5", "4#1", "6#2"},
    {"3#3", "5#1", "6#4", "7#2"},
    {"5#1", "6#5", "7#3", "9#1"},
    {"6#4", "7#3", "8#1", "9#2"},
    {"7#4", "8#2", "9#3", "11#1"},
    {"8#2", "9#4", "12#1", "11#3"},
    {"9#4", "10#2", "11#3", "12#1"},
    {"10#2", "11#4", "12#3", "14#1"},
    {"11#4", "12#3", "13#2", "14#1"},
    {"12#4", "13#2", "14#3", "15#1"},
    {"12#4", "13#2", "14#2", "15#3", "17#1"},
    {"13#1", "14#4", "15#3", "16#1", "17#3"},
    {"14#2", "15#4", "16#2", "17#3", "18#1"},
    {"15#5", "16#1", "17#4", "18#1", "19#1"},
    {"15#2", "17#4", "18#2", "19#1", "20#3"},
    {"17#2", "18#2", "19#1", "20#4", "21#3"},
    {"17#4", "18#1", "19#1", "20#4", "21#3", "22#1"},
    {"18#1", "19#1", "20#5", "21#5", "22#1", "24#1"},
    {"19#1", "20#3", "21#4", "22#1", "23#1", "24#4"},
    {"20#3", "21#4", "22#2", "23#1", "24#3", "25#1"},
    {"20#3", "21#4", "22#2", "23#1", "24#3", "25#1"},
};
// clang-format on

// Where a later group's opening departs from that list.
struct Opening {
  int group;
  // Must be one that BrushMon() reaches, which means an odd number; an entry for an even grade
  // would never apply.
  int grade;
  // Replaces the shared wave as a whole; nothing is merged.
  Wave wave;
};

// clang-format off
constexpr Opening kOpenings[] = {
  // group grade wave
    {   2,    3, {"3#4", "4#2", "6#1"}},
    {   2,    5, {"3#4", "5#1", "6#2"}},
    {   2,    7, {"5#1", "6#4", "7#3", "9#1"}},
    {   3,    1, {"3#4", "4#2", "6#1"}},
    {   3,    3, {"3#4", "5#1", "6#2"}},
    {   3,    5, {"5#1", "6#4", "7#2"}},
    {   4,    1, {"3#4", "5#1", "6#2"}},
    {   4,    3, {"5#1", "6#4", "7#2"}},
    {   4,    5, {"6#4", "7#2", "8#1"}},
    {   5,    1, {"5#1", "6#4", "7#2"}},
    {   5,    3, {"6#4", "7#2", "8#1"}},
    {   5,    5, {"7#4", "8#2", "9#1"}},
    {   6,    1, {"6#4", "7#2", "8#1"}},
    {   6,    3, {"7#4", "8#2", "9#1"}},
    {   6,    5, {"8#2", "9#4", "11#1"}},
};
// clang-format on

}  // namespace

// The levels form one chain: every map at the first difficulty, then every map at the next.
std::vector<PlanTable::Level> Level() {
  std::vector<PlanTable::Level> rows;
  // The key of the level made last, carried across difficulties so that the chain does not break
  // between them.
  std::string previous;
  for (int kind = 1; kind <= kDifficulties; ++kind) {
    // The map number starts again at 1 for each difficulty, while the row ids run on.
    for (int levelId = 1; const Map& map : kMaps) {
      auto& row = AddRow(rows);
      row.LevelId = levelId++;
      row.Name = map.name;
      row.Kind = row.StarNum = kind;
      row.Thumb = map.thumb;
      row.MapGroup = map.group;
      row.MaxResurgenceCount = 1;
      // Stores the key of the level before and keeps this one's for the next, so Kind and LevelId
      // must be set first. Row 10, the first map at difficulty 2, gets "1#9". GetUnLockLevel
      // searches for this exact text, so both formats must agree; for the last level, "3#9", it
      // finds none.
      row.Unlock = std::exchange(previous, fmt::format("{}#{}", row.Kind, row.LevelId));
      row.TimeSpeed = 1;
      // Counts from the row id, not the map number, so a new difficulty continues the climb: row 9
      // has 96 percent, row 10 has 108 and row 27 has 312.
      row.EnemyHpAdd = kHealthStep * (row.Id - 1);
      row.EnemyACAdd = row.EnemyDcAdd = row.GoldAdd = kStrengthStep * (row.Id - 1);
      row.Boss01 = map.bosses[0];
      row.Boss02 = map.bosses[1];
      row.Boss03 = map.bosses[2];
      row.Conditions01 = map.bossWaves[0];
      row.Conditions02 = map.bossWaves[1];
      row.Conditions03 = map.bossWaves[2];
    }
  }
  return rows;
}

// One row for each group and grade, ordered by group and then by grade. The groups have 23, 22,
// 21, 20, 19 and 18 rows, 123 in all.
std::vector<PlanTable::BrushMon> BrushMon() {
  std::vector<PlanTable::BrushMon> rows;
  for (int group = 1; group <= kMapGroups; ++group) {
    int grade = 1;
    // Group 2 starts at the second wave, group 3 at the third. The wave is a copy, so that an
    // opening can replace it without touching the shared list.
    for (Wave wave : std::span(kWaves).subspan(group - 1)) {
      for (const Opening& opening : kOpenings) {
        // Group 2 at grade 1 keeps the shared "2#5", "3#2", "4#1", while at grade 3 the opening
        // "3#4", "4#2", "6#1" takes over.
        if (opening.group == group && opening.grade == grade) wave = opening.wave;
      }
      auto& row = AddRow(rows);
      row.MapGroup = group;
      row.RefreshLV = grade;
      row.Spot = "0";
      row.Time = kSecondsPerWave;
      // Drops the unused null places, so the list holds just the pairs given.
      row.Mon = TextList(wave);
      grade += kGradesPerWave;
    }
  }
  return rows;
}

// The ids are written out and must match the row order, counted from 1, for GetConfigById to find
// the right buff.
std::vector<PlanTable::Buff> Buff() {
  // clang-format off
  return {
    // Id Name    Time DamgePercent MoveSpeed StopMove
      {1, "冰冻",   0,           0,     -100, true},
      {2, "中毒", 500,           8,      -20, false},
      {3, "灼烧", 500,          10,      -10, false},
      {4, "麻痹", 500,           5,      -50, false},
  };
  // clang-format on
}

// Some descriptions repeat a number from the columns, and the two must be changed together: item 6
// promises two minutes and has 120 seconds in Time. GetItemByName compares the full name, so
// renaming an item here affects callers that look it up by text.
std::vector<PlanTable::Item> Item() {
  // clang-format off
  return {
    //  Id Name           Looks    ItemInfo                                               Exp Gold  Dc Crit Time Stone
      { 1, "经验石(小）", "Exp01", "增加人物经验值",                                      10,   0,  0,   0,   0,    0},
      { 2, "经验石(中）", "Exp01", "增加人物经验值",                                      50,   0,  0,   0,   0,    0},
      { 3, "经验石(大）", "Exp01", "增加人物经验值",                                     100,   0,  0,   0,   0,    0},
      { 4, "金币",        "1001",  "增加人物金币数",                                       0,   1,  0,   0,   0,    0},
      { 5, "复活药水",    "1002",  "人物死亡后可以半血复活，每局游戏可使用1次",            0,   0,  0,   0,   0,    0},
      { 6, "时间碎片",    "1003",  "使用后可以增加每局存活时长2分钟，每局游戏可使用1次",   0,   0,  0,   0, 120,    0},
      { 7, "时间结晶",    "1004",  "使用后可以增加每局存活时长5分钟，每局游戏可使用1次",   0,   0,  0,   0, 300,    0},
      { 8, "大力丸",      "1005",  "使用后可以增加20%的攻击力加成，时长5分钟",             0,   0, 20,   0,   0,    0},
      { 9, "狂暴丹",      "1006",  "使用后可以增加20%的暴击伤害加成，时长5分钟",           0,   0,  0,  20,   0,    0},
      {10, "合成石",      "1007",  "装备合成的材料",                                       0,   0,  0,   0,   0,    1},
  };
  // clang-format on
}

}  // namespace PlanTable::ConfigData
