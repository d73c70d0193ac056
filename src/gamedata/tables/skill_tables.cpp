/*
 * Builds the categories of weapons, super skills and magic books, and the level rows of the books.
 * Each function walks a constant array in order and appends rows, so an entry's position decides
 * its category number. Weapons come before super skills in one shared table, and the level rows of
 * the books count their categories from 1 in the order in which MagicBookCategory lists them.
 */
#include "gamedata/tables/config_data.h"

namespace PlanTable::ConfigData {
namespace {

// Serves both as the Highest of weapons and books and as the number of level rows per book. The
// level rows of the weapons use kLevels in weapon_table.cpp, which has to stay equal to it.
constexpr int kTopLevel = 10;

// The order of the weapons must match kWeapons in weapon_table.cpp, where the category number is
// counted from the position. 冰龙破 is sixth in both, hence category 6.
struct Weapon {
  const char* name;
  int firstMap;
  const char* about;
};

// clang-format off
constexpr Weapon kWeapons[] = {
  // name        map about
    {"追魂刺",    0, "同时向前后两个方向各发出一道攻击"},
    {"回旋一击",  0, "发射一道回旋的攻击，对碰撞的敌人造成伤害"},
    {"震荡波",    2, "以人物为中心，发出一圈能量波，震飞敌人"},
    {"劈天斩击",  3, "人物正面方向释放技能，对敌人造成一次毁灭性的打击，并眩晕敌人"},
    {"圣盾防御",  4, "在人物四周形成一圈盾牌防御敌人的攻击，收到攻击后反弹怪物伤害"},
    {"冰龙破",    0, "发射一枚冰球，碰到敌人之后爆开，给敌人造成伤害冰触发冰冻效果"},
    {"冰凌霜降",  5, "大面积伤害，随机对一个区域发动冰锥攻击，伤害范围内的敌人造成冰冻效果"},
    {"冰雪风暴",  4, "以人物为中心，向四周均匀发出三道风暴，给敌人造成伤害并触发冰冻效果"},
    {"毒爆",      0, "释放一枚毒球，碰到敌人之后爆开，给敌人造成伤害并有概率触发中毒效果"},
    {"毒雨",      6, "大面积伤害，随机对一个区域发动毒雨攻击，伤害范围内的敌人造成中毒效果"},
    {"毒性感染",  2, "释放3个毒球，以人物为中心，均匀分布人物四周射出，给敌人造成毒伤并中毒"},
    {"火球术",    0, "扇形方向，释放火球，对碰撞的敌人造成伤害并灼烧"},
    {"火龙卷",    0, "以人物为中心，向四周均匀发出三道火龙卷，给敌人造成伤害并触发灼烧效果"},
    {"千炎爆阵",  5, "召唤一个大火球从天而降，降落在随机一个区域，区域范围内的敌人都会受到火焰伤害"},
    {"雷箭",      0, "释放一道雷箭，攻击到敌人后，引来一道雷电，击打敌人"},
    {"雷炎",      6, "释放3枚雷球，以人物为中心，均匀分布人物四周射出，引来雷炎击打敌人"},
    {"雷霆万钧",  3, "召唤一片雷霆，引来大片的雷电，击打雷霆范围内的敌人"},
};
// clang-format on

struct SuperSkill {
  const char* name;
  int firstMap;
  bool onHero;
  float atk;
  float attackSpeed;
  // Signed: -100 in the row of 冰封千里 slows its targets, which are the monsters because onHero is
  // false.
  float moveSpeed;
  int cooldown;
  int seconds;
  const char* hitEffect;
  const char* about;
};

// clang-format off
constexpr SuperSkill kSuperSkills[] = {
  // name        map on hero atk attack speed move speed cooldown seconds hit effect
    {"冲锋",      2, true,    0,           0,         0,      50,      0, "",
     "大招技能，使用后人物快速向前移动，冷却时间50秒"},
    {"剑刃乱舞",  3, true,    0,          50,         0,      70,     15, "",
     "大招技能，使用后人物的攻击速度增加50%，持续时间15s，冷却时间70秒"},
    {"狂暴",      4, true,   50,           0,         0,      60,     10, "",
     "大招技能，使用后人物伤害增加50%，持续时间10s，冷却时间60秒"},
    {"伤害抵抗",  5, true,    0,           0,         0,      90,      0, "",
     "大招技能，使用后人物附加5个魔法球，每个魔法球可以抵消一次怪物伤害，冷却时间90秒"},
    {"冰封千里",  6, false,   0,           0,      -100,     120,      5, "冰冻",
     "大招技能，使用后所有怪物被冰冻，持续时间5s，冷却时间120秒"},
};
// clang-format on

using BookRow = PlanTable::MagicBookDetail;

// Every level of a book brings the same step in one column.
struct Book {
  const char* name;
  // Points to the one int column of the level row that this book fills, so a new book needs a new
  // entry here and no new code.
  int BookRow::*column;
  // The number in aboutStep repeats this one by hand, so the two have to be changed together.
  int step;
  const char* aboutStep;
  const char* about;
};

// clang-format off
constexpr Book kBooks[] = {
  // name        column                 step about the step        about
    {"生命之书", &BookRow::HP,           10, "血量+10%",           "增加生命值"},
    {"防御之书", &BookRow::Def,          10, "防御+10%",           "增加防御值"},
    {"强化之书", &BookRow::PhysicalAdd,  10, "物理伤害+10%",       "增加物理伤害"},
    {"冰法之书", &BookRow::IceAdd,       10, "冰元素伤害+10%",     "增加冰元素伤害"},
    {"毒法之书", &BookRow::PoisonAdd,    10, "毒元素伤害+10%",     "增加毒元素伤害"},
    {"火法之书", &BookRow::FireAdd,      10, "火元素伤害+10%",     "增加火元素伤害"},
    {"雷法之书", &BookRow::ThunderAdd,   10, "雷元素伤害+10%",     "增加雷元素伤害"},
    {"魔法之书", &BookRow::ElementAdd,    7, "全元素伤害+7%",      "增加全部元素伤害"},
    {"狂化之书", &BookRow::HarmAdd,       5, "全部伤害+5%",        "增加全部伤害"},
    {"速度之书", &BookRow::MoveSpeed,     4, "移动速度+4%",        "增加移动速度"},
    {"治愈之书", &BookRow::HpAdd,        10, "每分钟恢复10点生命", "增加生命恢复"},
    {"群符之书", &BookRow::SkillDmgCnt,  20, "法术数量+20%",       "增加法术数量"},
    {"冷却之书", &BookRow::Time,          2, "冷却减少+2%",        "减少冷却时间"},
};
// clang-format on

}  // namespace

// The 17 weapons take places 1 to 17 and the super skills 18 to 22. A weapon added at the end of
// its array therefore shifts the super skills.
std::vector<PlanTable::SkillCategory> SkillCategory() {
  std::vector<PlanTable::SkillCategory> rows;
  for (const Weapon& weapon : kWeapons) {
    auto& row = AddRow(rows);
    // The columns for super skills, such as Time and ATKAdd, keep their zero defaults in a
    // weapon's row.
    row.Highest = kTopLevel;
    row.Name = row.Looks = weapon.name;
    row.SkillUnlocker = weapon.firstMap;
    row.About = weapon.about;
  }
  for (const SuperSkill& skill : kSuperSkills) {
    auto& row = AddRow(rows);
    row.Highest = 1;
    row.Name = row.Looks = skill.name;
    row.SkillUnlocker = skill.firstMap;
    row.TargetType = skill.onHero;
    row.ATKAdd = skill.atk;
    row.AttackSpeed = skill.attackSpeed;
    row.MoveSpeed = skill.moveSpeed;
    row.Time = skill.cooldown;
    row.Duration = skill.seconds;
    row.HitEffect = skill.hitEffect;
    row.About = skill.about;
  }
  return rows;
}

std::vector<PlanTable::MagicBookCategory> MagicBookCategory() {
  std::vector<PlanTable::MagicBookCategory> rows;
  for (const Book& book : kBooks) {
    auto& row = AddRow(rows);
    row.Highest = kTopLevel;
    row.Name = row.Looks = book.name;
    row.About = book.about;
  }
  return rows;
}

// Gives 13 books ten rows each. Level 3 of 防御之书, the second book, is row (2 - 1) * 10 + 3 = 13,
// counted from 1.
std::vector<PlanTable::MagicBookDetail> MagicBookDetail() {
  std::vector<PlanTable::MagicBookDetail> rows;
  for (int categoryId = 1; const Book& book : kBooks) {
    for (int level = 1; level <= kTopLevel; ++level) {
      auto& row = AddRow(rows);
      row.CategoryId = categoryId;
      row.Level = level;
      row.Name = row.Icon = book.name;
      // Writes the step through the member pointer; the other bonus columns stay 0. The step is
      // not summed up: the level 3 row of 生命之书 holds 10, not 30.
      row.*book.column = book.step;
      row.About = book.aboutStep;
    }
    // Advances once per book, after all its levels. A continue in the outer loop would skip this
    // and give two books the same number.
    ++categoryId;
  }
  return rows;
}

}  // namespace PlanTable::ConfigData
