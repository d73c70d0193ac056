/*
 * Expands each weapon into ten rows, one per level. A weapon's columns are ByLevel values, which
 * hold either ten numbers or one number repeated, so the table states just what changes.
 * SkillDetail walks the weapons in order, numbers their categories from 1 and reads each column at
 * the current level. The texts about what a level brings are picked separately from a repeating
 * list and have no effect on the numbers.
 */
#include <array>

#include "gamedata/tables/config_data.h"

namespace PlanTable::ConfigData {
namespace {

// Sets the size of ByLevel, the number of values its constructor demands and the rows per weapon.
// Raising it makes each ten-value list fail to compile until it is extended.
constexpr int kLevels = 10;

// A column's values at levels 1 to 10, or one value for all of them.
class ByLevel {
 public:
  // Left implicit so that a column can be written as a plain number: a time of 2500 holds at all
  // ten levels.
  constexpr ByLevel(int always) { _values.fill(always); }
  // Accepts exactly ten values. A list of nine is a compile error instead of a column that ends in
  // 0.
  template <class... Values>
  requires(sizeof...(Values) == kLevels) constexpr ByLevel(Values... values) : _values{values...} {}

  // Levels count from 1, so At(3) reads index 2. The index is not checked: level must lie between
  // 1 and kLevels.
  constexpr int At(int level) const { return _values[level - 1]; }

 private:
  std::array<int, kLevels> _values{};
};

// Shared by six weapons, from 追魂刺 to 雷箭, so a change here rebalances all of them.
constexpr ByLevel kAimedAtk = {4, 5, 6, 8, 10, 13, 17, 22, 28, 35};
constexpr ByLevel kScatterAtk = {2, 3, 4, 6, 8, 11, 15, 20, 26, 33};
// Starts below kAimedAtk, 3 against 4, draws level at level 2 with 5 and is ahead from level 3 on,
// 8 against 6.
constexpr ByLevel kAreaAtk = {3, 5, 8, 10, 14, 18, 23, 29, 36, 45};
// Applies to all weapons with an element; a weapon has no column to override it, unlike the
// probability.
constexpr ByLevel kBuffMilliseconds = {1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2700, 3000};
constexpr ByLevel kBuffPercent = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};

// What a level is said to bring. The columns do not always keep to it.
constexpr const char* kOneMore = "目标数量+1";
constexpr const char* kTwoMore = "目标数量+2";
// Where a time column follows this text, the cut compounds: 8000 becomes 7760, and 3 percent less
// again gives 7527. The columns hold the finished numbers, so editing a text changes no value.
constexpr const char* kFaster = "冷却减少+3%";
// In 震荡波 the fifth is taken from the level 1 value and not compounded: 2000, 2400, 2800, 3200,
// 3600.
constexpr const char* kLonger = "持续时间+20%";
constexpr const char* kFarther = "攻击距离+20%";
constexpr const char* kSpinsFaster = "旋转速度+10%";
// Shows in dmgRange, which goes up by 20 at every second level from 0 to 80, while castRange stays
// at 300.
constexpr const char* kWider = "施法范围+20%";

// The entries name their members, and designated initializers must follow the order of
// declaration. Members with a default may be left out. A ByLevel without one, such as time, may
// not, since the class has no default constructor; a forgotten name or sound compiles and is null.
struct Weapon {
  const char* name;
  int type = 1;
  ByLevel atk;
  // A percentage: 100 is the hero's full attack, 120 a fifth more. 圣盾防御 sets it to 0 and has a
  // backfire of 30 instead.
  int fixPower = 100;
  int backfire = 0;
  ByLevel hp = 0;
  ByLevel def = 0;
  const char* sound;
  ByLevel time;
  ByLevel duration;
  int injuryType;
  int element = 0;  // Also the id of the buff that it inflicts.
  // Has an effect just when element is set. 冰龙破 replaces the rising default with 100 at all
  // levels.
  ByLevel buffProbability = kBuffPercent;
  // Stays 0 for weapons that state no count, such as 回旋一击.
  ByLevel count = 0;
  const char* hitEffect;
  bool onHero = false;
  ByLevel castRange;
  ByLevel dmgRange = 1;
  const char* about;                 // At level 1.
  // Two entries make the levels alternate. Four, as for 火球术, give one more target at levels 2 and
  // 4, more range at 3 and a faster cycle at 5, then start again at 6.
  std::array<const char*, 4> gains;  // From level 2 on, round and round; the rest is null.
};

// In the order of their categories.
constexpr Weapon kWeapons[] = {
    {.name = "追魂刺",
     .atk = kAimedAtk,
     .fixPower = 120,
     .sound = "物1",
     .time = {1200, 1200, 1164, 1164, 1129, 1129, 1095, 1095, 1062, 1062},
     .duration = 514,
     .injuryType = kPhysical,
     .count = {2, 4, 4, 6, 6, 8, 8, 10, 10, 12},
     .hitEffect = "追魂刺",
     .castRange = 300,
     .about = "前后两个方向各发射一道攻击",
     .gains = {kTwoMore, kFaster}},
    {.name = "回旋一击",
     .atk = kAimedAtk,
     .fixPower = 120,
     .sound = "物2",
     .time = 2500,
     .duration = {200, 220, 220, 242, 242, 266, 266, 292, 292, 322},
     .injuryType = kPhysical,
     .hitEffect = "回旋一击",
     .castRange = {250, 250, 275, 275, 308, 308, 338, 338, 372, 372},
     .about = "发射一道回旋的攻击，对碰撞的敌人造成伤害，",
     .gains = {kSpinsFaster, kFarther}},
    {.name = "震荡波",
     .atk = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
     .sound = "物3",
     .time = {8000, 7760, 7760, 7527, 7527, 7301, 7301, 7082, 7082, 6869},
     .duration = {2000, 2000, 2400, 2400, 2800, 2800, 3200, 3200, 3600, 3600},
     .injuryType = kNoBonus,
     .hitEffect = "",
     .castRange = 1,
     .about = "发出一圈能量波，震飞敌人",
     .gains = {kFaster, kLonger}},
    {.name = "劈天斩击",
     .atk = {6, 8, 10, 13, 16, 19, 22, 25, 30, 35},
     .sound = "物4",
     .time = {3000, 2910, 2910, 2822, 2822, 2738, 2738, 2655, 2655, 2576},
     .duration = {600, 600, 720, 720, 840, 840, 960, 960, 1080, 1080},
     .injuryType = kPhysical,
     .count = 1,
     .hitEffect = "劈天斩击",
     .castRange = {300, 300, 360, 360, 420, 420, 480, 480, 540, 540},
     .about = "对一个方向的敌人发出攻击，造成伤害的同时眩晕敌人",
     .gains = {kFaster, kFarther}},
    {.name = "圣盾防御",
     .atk = 0,
     .fixPower = 0,
     .backfire = 30,
     .hp = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55},
     .def = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3},
     .sound = "物5",
     .time = {8000, 7760, 7760, 7527, 7527, 7301, 7301, 7082, 7082, 6869},
     .duration = {2000, 2000, 2400, 2400, 2800, 2800, 3200, 3200, 3600, 3600},
     .injuryType = kNoBonus,
     .hitEffect = "",
     .onHero = true,
     .castRange = 1,
     .about = "召唤圣盾保护自己一段时间",
     .gains = {kFaster, kLonger}},
    {.name = "冰龙破",
     .atk = kAimedAtk,
     .sound = "冰1",
     .time = {3000, 2910, 2910, 2910, 2822, 2822, 2822, 2738, 2738, 2738},
     .duration = {900, 900, 1080, 1080, 1080, 1260, 1260, 1260, 1440, 1440},
     .injuryType = kElemental,
     .element = kIce,
     .buffProbability = 100,
     .count = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
     .hitEffect = "击中冰2",
     .castRange = {300, 300, 360, 360, 360, 420, 420, 420, 480, 480},
     .about = "发射一枚冰球，给敌人造成伤害并有概率冰冻敌人",
     .gains = {kFaster, kFarther, kOneMore}},
    {.name = "冰凌霜降",
     .atk = kAreaAtk,
     .sound = "冰2",
     .time = {10000, 9700, 9700, 9409, 9409, 9126, 9126, 8852, 8852, 8587},
     .duration = {1200, 1200, 1440, 1440, 1680, 1680, 1920, 1920, 2160, 2160},
     .injuryType = kElemental,
     .element = kIce,
     .hitEffect = "击中冰",
     .castRange = {300, 300, 360, 360, 420, 420, 480, 480, 540, 540},
     .about = "一片区域降落冰锥，消灭区域内的敌人并有概率冰冻敌人",
     .gains = {kFaster, kFarther}},
    {.name = "冰雪风暴",
     .atk = kScatterAtk,
     .sound = "冰3",
     .time = 4000,
     .duration = {750, 750, 900, 900, 1050, 1050, 1200, 1200, 1350, 1350},
     .injuryType = kElemental,
     .element = kIce,
     .count = {3, 4, 4, 5, 5, 6, 6, 7, 7, 8},
     .hitEffect = "击中冰",
     .castRange = {250, 250, 300, 300, 350, 350, 400, 400, 450, 450},
     .about = "发出三道暴风卷，消灭沿途的敌人并有概率冰冻敌人",
     .gains = {kOneMore, kFarther}},
    {.name = "毒爆",
     .type = 2,
     .atk = kAimedAtk,
     .sound = "毒1",
     .time = {1500, 1455, 1455, 1455, 1411, 1411, 1411, 1369, 1369, 1369},
     .duration = {500, 500, 600, 600, 700, 700, 800, 800, 900, 900},
     .injuryType = kElemental,
     .element = kPoison,
     .hitEffect = "击中毒",
     .castRange = {250, 250, 300, 300, 350, 350, 400, 400, 450, 450},
     .about = "释放一枚毒球，给敌人造成伤害并有概率触发中毒效果",
     .gains = {kFaster, kFarther}},
    {.name = "毒雨",
     .atk = kAreaAtk,
     .sound = "毒2",
     .time = {10000, 9700, 9700, 9409, 9409, 9126, 9126, 8852, 8852, 8587},
     .duration = 1200,
     .injuryType = kElemental,
     .element = kPoison,
     .hitEffect = "击中毒",
     .castRange = 300,
     .dmgRange = {0, 0, 20, 20, 40, 40, 60, 60, 80, 80},
     .about = "一片区域降落毒雨，消灭区域内的敌人并有概率触发中毒效果",
     .gains = {kFaster, kWider}},
    {.name = "毒性感染",
     .atk = kScatterAtk,
     .sound = "毒3",
     .time = 4000,
     .duration = {750, 750, 900, 900, 1050, 1050, 1200, 1200, 1350, 1350},
     .injuryType = kElemental,
     .element = kPoison,
     .count = {3, 4, 4, 5, 5, 6, 6, 7, 7, 8},
     .hitEffect = "击中毒",
     .castRange = {250, 250, 300, 300, 350, 350, 400, 400, 450, 450},
     .about = "释放三个毒球，给敌人造成伤害并有概率触发中毒效果",
     .gains = {kOneMore, kFarther}},
    {.name = "火球术",
     .atk = kAimedAtk,
     .sound = "火1",
     .time = {3000, 3000, 3000, 3000, 2910, 2910, 2910, 2910, 2822, 2822},
     .duration = {1200, 1200, 1440, 1440, 1440, 1440, 1680, 1680, 1680, 1680},
     .injuryType = kElemental,
     .element = kFire,
     .count = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6},
     .hitEffect = "击中火",
     .castRange = {300, 300, 360, 360, 360, 360, 420, 420, 420, 420},
     .about = "扇形方向，释放火球，对碰撞的敌人造成伤害并灼烧",
     .gains = {kOneMore, kFarther, kOneMore, kFaster}},
    {.name = "火龙卷",
     .atk = kScatterAtk,
     .sound = "火2",
     .time = 4000,
     .duration = {750, 750, 900, 900, 1050, 1050, 1200, 1200, 1350, 1350},
     .injuryType = kElemental,
     .element = kFire,
     .count = {3, 4, 4, 5, 5, 6, 6, 7, 7, 8},
     .hitEffect = "击中火",
     .castRange = {250, 250, 300, 300, 350, 350, 400, 400, 450, 450},
     .about = "发出三道火龙卷，消灭沿途的敌人并有概率灼烧敌人",
     .gains = {kOneMore, kFarther}},
    {.name = "千炎爆阵",
     .type = 2,
     .atk = kAreaAtk,
     .sound = "火3",
     .time = {10000, 9700, 9700, 9409, 9409, 9126, 9126, 8852, 8852, 8587},
     .duration = 1200,
     .injuryType = kElemental,
     .element = kFire,
     .hitEffect = "击中火",
     .castRange = 300,
     .dmgRange = {0, 0, 20, 20, 40, 40, 60, 60, 80, 80},
     .about = "召唤一个超大火球，给一个区域敌人造成伤害并有概率灼烧敌人",
     .gains = {kFaster, kWider}},
    {.name = "雷箭",
     .atk = kAimedAtk,
     .sound = "雷1",
     .time = {3000, 3000, 3000, 3000, 2910, 2910, 2910, 2910, 2822, 2822},
     .duration = {1200, 1200, 1440, 1440, 1440, 1440, 1680, 1680, 1680, 1680},
     .injuryType = kElemental,
     .element = kThunder,
     .count = {2, 3, 3, 4, 4, 5, 5, 6, 6, 7},
     .hitEffect = "雷箭",
     .castRange = {300, 300, 360, 360, 360, 360, 420, 420, 420, 420},
     .about = "发射一道雷箭，穿透两个敌人，引来雷电击打敌人",
     .gains = {kOneMore, kFarther, kOneMore, kFaster}},
    {.name = "雷炎",
     .atk = kScatterAtk,
     .sound = "雷2",
     .time = 4000,
     .duration = {750, 750, 900, 900, 1050, 1050, 1200, 1200, 1350, 1350},
     .injuryType = kElemental,
     .element = kThunder,
     .count = {3, 4, 4, 5, 5, 6, 6, 7, 7, 8},
     .hitEffect = "雷炎",
     .castRange = {250, 250, 300, 300, 350, 350, 400, 400, 450, 450},
     .about = "发射三枚雷球，引来雷炎消灭区域内的敌人",
     .gains = {kOneMore, kFarther}},
    {.name = "雷霆万钧",
     .atk = kAreaAtk,
     .sound = "雷3",
     .time = {10000, 9700, 9700, 9409, 9409, 9126, 9126, 8852, 8852, 8587},
     .duration = 1200,
     .injuryType = kElemental,
     .element = kThunder,
     .hitEffect = "击中雷",
     .castRange = 300,
     .dmgRange = {0, 0, 20, 20, 40, 40, 60, 60, 80, 80},
     .about = "召唤一片雷霆，引来雷电击打区域内的敌人",
     .gains = {kFaster, kWider}},
};

}  // namespace

// The rows of a weapon lie together in order of level: level 3 of 冰龙破, category 6, is row (6 - 1)
// * 10 + 3 = 53, counted from 1.
std::vector<PlanTable::SkillDetail> SkillDetail() {
  std::vector<PlanTable::SkillDetail> rows;
  // The count gives the right category because SkillCategory lists the same weapons in the same
  // order, ahead of the super skills. Moving a weapon in one array alone would attach its levels
  // to another category.
  for (int categoryId = 1; const Weapon& weapon : kWeapons) {
    // Made once per weapon, as the list is the same for all its levels.
    const std::vector<std::string> gains = TextList(weapon.gains);
    for (int level = 1; level <= kLevels; ++level) {
      auto& row = AddRow(rows);
      row.CategoryId = categoryId;
      row.Level = level;
      row.Name = row.Icon = weapon.name;
      row.Type = weapon.type;
      row.ATK = weapon.atk.At(level);
      row.FixPower = weapon.fixPower;
      row.Backfire = weapon.backfire;
      row.HP = weapon.hp.At(level);
      row.def = weapon.def.At(level);
      row.Sound = weapon.sound;
      row.Time = weapon.time.At(level);
      row.Duration = weapon.duration.At(level);
      row.InjuryType = weapon.injuryType;
      // One number fills both columns, so an element and the buff it inflicts must keep the same
      // id: kFire is 3 and calls for buff 3. With 0 the weapon has neither.
      row.Element = row.BuffType = weapon.element;
      row.BuffInfo = row.BuffType ? kBuffMilliseconds.At(level) : 0;
      // Without this test a weapon with no element would show the default percentages, such as 5
      // at level 1 of 追魂刺. It gets -1 at all levels instead.
      row.BuffProbability = row.BuffType ? weapon.buffProbability.At(level) : -1;
      row.SkillDmgCnt1 = weapon.count.At(level);
      row.HitEffect = weapon.hitEffect;
      row.TargetType = weapon.onHero;
      row.CastRange1 = weapon.castRange.At(level);
      row.DmgRange = weapon.dmgRange.At(level);
      // Level 2 takes entry 0, hence the 2 subtracted. With two gains, level 3 takes entry 1 and
      // level 4 entry 0 again; in 震荡波 that fits a shorter time at level 2 and a longer duration at
      // level 3. The list must not be empty, since the remainder would then divide by zero.
      row.About = level == 1 ? weapon.about : gains[(level - 2) % gains.size()];
    }
    // Comes after the level loop so that all ten rows share one category.
    ++categoryId;
  }
  return rows;
}

}  // namespace PlanTable::ConfigData
