/*
 * Builds the monster table and the table of equipment that monsters drop from constant data laid
 * out in columns. Each creature names one shared Attack; RowOf copies the columns common to both
 * kinds into a table row, and Monster then fills in what differs between ordinary monsters and
 * bosses. MonsterDrop filters the equipment rows and writes the same two group numbers that
 * Monster does, so the two tables meet through Group.
 */
#include "gamedata/tables/config_data.h"

namespace PlanTable::ConfigData {
namespace {

// The presets below are filled by position, so members and columns have to keep the same order;
// two swapped int columns would still compile. Several creatures share a preset, and a number
// changed there changes all of them.
struct Attack {
  const char* skill;
  const char* hitEffect;
  int castRange;
  int triggerRange;
  int time;
  int duration;
};

// clang-format off
//                            skill      hit effect    range trigger  time duration
constexpr Attack kTouch      {"",        "",              0,      0,    0,       0};
constexpr Attack kEarthShot  {"土龙弹",  "土龙弹受伤", 1000,    150, 8000,    4000};
constexpr Attack kIceShot    {"寒冰弹",  "寒冰受伤",   1000,    200, 8000,    4000};
constexpr Attack kMagicShot  {"魔法弹",  "魔法弹受伤", 1000,    200, 8000,    4000};
constexpr Attack kFireShot   {"火弹",    "火弹受伤",   1000,    150, 8000,    4000};
constexpr Attack kAirShot    {"空气炮",  "空气炮受伤", 1000,    200, 8000,    4000};
constexpr Attack kTornado    {"龙卷风",  "龙卷风受伤",  400,    300, 8000,    4000};
// Names the same skill and range as kMagicShot, but has a trigger range of 400 instead of 200, a
// time of 7000 instead of 8000 and a duration of 2600 instead of 4000. The skill name alone
// therefore does not identify a preset.
constexpr Attack kMagicRing  {"魔法弹",  "魔法弹受伤", 1000,    400, 7000,    2600};
constexpr Attack kIceArc     {"寒冰弹",  "寒冰受伤",    500,    300, 6000,    1580};
// Not the element number kThunder of PlanTable: inside this namespace the plain name finds this
// Attack.
constexpr Attack kThunder    {"金雷阵",  "雷电受伤",    500,    350, 6000,    1580};
constexpr Attack kAirRing    {"空气炮",  "空气炮受伤", 1000,    400, 6000,    2600};
constexpr Attack kTornado2   {"龙卷风2", "龙卷风受伤",  500,    300, 6000,    2000};
// clang-format on

// The designers' notes on the bosses. They often describe another attack than the boss has.
constexpr const char* kSpiralsBack = "为怪物为中心，向四周均匀释放8个龙卷风，一定距离后以旋转的方式向怪物靠拢";
constexpr const char* kFiresAround = "以怪物为中心，向四周发射魔法弹。";
constexpr const char* kFiresInArcs = "以怪为中心，以圆弧路线发射寒冰弹";
constexpr const char* kRingsTheHero = "怪直接释放技能，技能会以人物为中心，均匀分布在人物四周，并向人物移动";
constexpr const char* kSpreadsEvenly = "以怪为中心，向四周均匀发布技能";
constexpr const char* kClosesIn = "以怪为中心，直接释放技能，技能会出现在怪的四周并向怪移动";
constexpr const char* kThrowsBombs = "怪物向人物方向扔出炸弹，炸弹击中目标或者地面发生爆炸";

// The columns that differ from monster to monster.
struct Creature {
  // Ids run without a gap from 1 to 25 in kOrdinaries and from 26 to 50 in kBosses. The registry
  // takes a row's place as its id less one, and Monster appends rows in array order without
  // checking, so an added or moved creature has to keep the sequence.
  int id;
  const char* name;
  int hp;
  int atk;
  int def;
  int speed;
  const char* image;
  Attack attack;
  // Stored in Drop1 as it stands. Its weight is not a column, since Monster sets 300 for all
  // ordinary monsters and 600 for all bosses.
  const char* gold;
};

// An aggregate with a base takes its values flat: the nine columns of Creature come first, then
// the one added here. A member added to Creature therefore needs a new column before the last one.
struct Ordinary : Creature {
  // Becomes Dropweight2, the weight that goes with Drop2: 30 up to id 11 and 40 from id 12 on.
  int stoneWeight;
};

struct Boss : Creature {
  // Chosen for each boss and not derived from its attack. A 0 does not mean that the boss only
  // touches: 摄魂蝶 has 0 here, yet its attack names a skill and so its MonSort is kShoots.
  int attackType;
  int exp;
  const char* info;
};

// clang-format off
constexpr Ordinary kOrdinaries[] = {
  //  id name          hp atk def speed image     attack      gold    stone
    { 1, "野菠萝",     5,  3,  0,   30, "MOBS02", kTouch,     "4#1",    30},
    { 2, "小兽蛋",     7,  3,  0,   40, "MOBS03", kTouch,     "4#2",    30},
    { 3, "食人花",    10,  4,  1,   30, "MOBS04", kTouch,     "4#3",    30},
    { 4, "刺荆",      15,  4,  1,   50, "MOBS08", kEarthShot, "4#4",    30},
    { 5, "金蟾",      20,  5,  1,   40, "MOBS05", kIceShot,   "4#5",    30},
    { 6, "幸运草",    30,  5,  1,   30, "MOBS12", kTouch,     "4#6",    30},
    { 7, "小河妖",    40,  6,  1,   50, "MOBS07", kTouch,     "4#7",    30},
    { 8, "草头莓",    50,  7,  1,   40, "MOBS18", kMagicShot, "4#8",    30},
    { 9, "蒜你狠",    60,  8,  2,   40, "MOBS11", kTouch,     "4#9",    30},
    {10, "粘痰怪",    70, 10,  2,   30, "MOBS10", kIceShot,   "4#10",   30},
    {11, "断肠菌",    80, 12,  3,   50, "MOBS21", kTouch,     "4#10",   30},
    {12, "凶萝北",   100, 14,  3,   40, "MOBS19", kTouch,     "4#10",   40},
    {13, "瞌睡龙",    80, 16,  4,   40, "MOBS13", kFireShot,  "4#10",   40},
    {14, "独眼蛙",   100, 18,  4,   40, "MOBS09", kTouch,     "4#10",   40},
    {15, "木章鱼",   120, 20,  5,   60, "MOBS15", kTouch,     "4#10",   40},
    {16, "梦可球",    90, 23,  5,   50, "MOBS16", kAirShot,   "4#10",   40},
    {17, "龅牙鼠",   130, 26,  6,   50, "MOBS17", kTouch,     "4#10",   40},
    {18, "呆头龙",   100, 29,  7,   40, "MOBS14", kFireShot,  "4#10",   40},
    {19, "林中精灵", 100, 32,  8,   60, "MOBS01", kMagicShot, "4#10",   40},
    {20, "害羞猪",   150, 35,  8,   60, "MOBS20", kTouch,     "4#10",   40},
    {21, "大嘴獭",   150, 39,  9,   60, "MOBS06", kTouch,     "4#10",   40},
    {22, "毒草龟",   120, 43, 10,   50, "MOBS22", kIceShot,   "4#10",   40},
    {23, "吸血飞龙", 120, 47, 11,   70, "MOBS23", kFireShot,  "4#10",   40},
    {24, "巨嘴蟾",   170, 51, 12,   70, "MOBS24", kTouch,     "4#10",   40},
    {25, "苹果精",   130, 55, 13,   70, "MOBS25", kAirShot,   "4#10",   40},
};
// clang-format on

// clang-format off
constexpr Boss kBosses[] = {
  //  id name           hp  atk def speed image     attack      gold     type   exp info
    {26, "青头虫",    600,  20,  5,  120, "boss01", kTornado,   "4#20",    2, 2000, kSpiralsBack},
    {27, "摄魂蝶",   1200,  40, 10,  125, "boss02", kMagicRing, "4#50",    0, 3000, kFiresAround},
    {28, "独角虫",   2400,  60, 15,  135, "boss03", kIceArc,    "4#100",   4, 4000, kFiresInArcs},
    {29, "炫彩巨虫",  800,  30,  7,  120, "boss04", kThunder,   "4#20",    3, 2000, kRingsTheHero},
    {30, "海螺怪",   1600,  50, 12,  125, "boss05", kIceArc,    "4#50",    0, 3000, kSpreadsEvenly},
    {31, "土甲虫",   3200,  70, 17,  135, "boss06", kAirRing,   "4#100",   3, 4000, kClosesIn},
    {32, "金甲虫",   1000,  40, 10,  125, "boss07", kTornado,   "4#20",    2, 2000, kSpiralsBack},
    {33, "翅毒虫",   2000,  60, 15,  130, "boss08", kAirRing,   "4#50",    0, 3000, kSpreadsEvenly},
    {34, "披甲龟",   4000,  80, 20,  140, "boss09", kTornado2,  "4#100",   4, 4000, kFiresInArcs},
    {35, "钻石虫",   1000,  40, 10,  125, "boss10", kAirRing,   "4#20",    2, 2000, kRingsTheHero},
    {36, "剑角蝗",   2000,  60, 15,  130, "boss11", kMagicRing, "4#50",    0, 3000, kSpreadsEvenly},
    {37, "红斑甲虫", 4000,  80, 20,  140, "boss12", kTornado2,  "4#100",   3, 4000, kFiresInArcs},
    {38, "炫铃飞虫", 1500,  50, 12,  130, "boss13", kThunder,   "4#20",    2, 2000, kClosesIn},
    {39, "巨蚊",     3000,  70, 17,  135, "boss14", kMagicRing, "4#50",    0, 3000, kFiresAround},
    {40, "巨石怪",   6000,  90, 22,  145, "boss15", kTornado2,  "4#100",   2, 4000, kRingsTheHero},
    {41, "缩头螺",   1500,  50, 12,  130, "boss16", kTornado,   "4#20",    3, 2000, kSpreadsEvenly},
    {42, "宝石贝",   3000,  70, 17,  135, "boss17", kMagicRing, "4#50",    0, 3000, kSpiralsBack},
    {43, "流萤",     6000,  90, 22,  145, "boss18", kTornado2,  "4#100",   3, 4000, kClosesIn},
    {44, "圣甲虫",   2000,  60, 15,  135, "boss19", kThunder,   "4#20",    2, 2000, kFiresAround},
    {45, "独眼巨蜗", 4000,  80, 20,  140, "boss20", kMagicRing, "4#50",    0, 3000, kFiresInArcs},
    {46, "毒琥珀",   8000, 100, 25,  150, "boss21", kTornado2,  "4#100",   4, 4000, kThrowsBombs},
    {47, "跳飞虱",   2000,  60, 15,  135, "boss22", kAirRing,   "4#20",    2, 2000, kRingsTheHero},
    {48, "细腰蜂",   4000,  80, 20,  140, "boss23", kMagicRing, "4#50",    0, 3000, kSpreadsEvenly},
    {49, "水晶节虫", 8000, 100, 25,  150, "boss24", kTornado2,  "4#100",   3, 4000, kFiresAround},
    {50, "玛瑙蝎精", 8000, 100, 25,  150, "boss25", kMagicRing, "4#100",   3, 3000, kClosesIn},
};
// clang-format on

constexpr int kOrdinaryGroup = 1;
constexpr int kBossGroup = 2;
// The values of MonSort. Both are nonzero, so the column has to be compared with these names and
// not tested as true or false.
constexpr int kShoots = 1;
constexpr int kOnlyTouches = 2;

// Sees just the Creature part, so AttackType, both drop weights, Group, Exp and Info are left for
// the caller to set.
PlanTable::Monster RowOf(const Creature& creature) {
  PlanTable::Monster row;
  row.Id = creature.id;
  row.Name = creature.name;
  row.HP = creature.hp;
  row.ATK = creature.atk;
  row.Def = creature.def;
  row.MoveSpeed = creature.speed;
  row.Image = creature.image;
  row.Skill = creature.attack.skill;
  // Reads the skill stored by the line above, so the two cannot change places. An empty skill name
  // gives 2; a preset such as kIceShot gives 1.
  row.MonSort = row.Skill.empty() ? kOnlyTouches : kShoots;
  row.HitEffect = creature.attack.hitEffect;
  row.CastRange = creature.attack.castRange;
  row.TriggerRange = creature.attack.triggerRange;
  row.Time = creature.attack.time;
  row.Duration = creature.attack.duration;
  row.Drop1 = creature.gold;
  row.Drop2 = "10#1";
  return row;
}

}  // namespace

// The return type is qualified because inside ConfigData the plain name Monster means this
// function and not the row type. Ordinary monsters go first so that id 26 follows id 25.
std::vector<PlanTable::Monster> Monster() {
  std::vector<PlanTable::Monster> rows;
  for (const Ordinary& ordinary : kOrdinaries) {
    // The reference points into the vector and may dangle once the next row is added, so it must
    // not outlive this pass of the loop.
    auto& row = rows.emplace_back(RowOf(ordinary));
    // Relies on the MonSort that RowOf has set: 刺荆, which has kEarthShot, gets 1.
    row.AttackType = row.MonSort == kShoots ? 1 : 0;
    row.Dropweight1 = 300;
    row.Dropweight2 = ordinary.stoneWeight;
    row.Group = kOrdinaryGroup;
    row.Exp = 10;
  }
  for (const Boss& boss : kBosses) {
    auto& row = rows.emplace_back(RowOf(boss));
    row.AttackType = boss.attackType;
    row.Dropweight1 = 600;
    row.Dropweight2 = 200;
    row.Group = kBossGroup;
    row.Exp = boss.exp;
    row.Info = boss.info;
  }
  return rows;
}

// Both groups drop the lowest tier of every kind of equipment.
std::vector<PlanTable::MonsterDrop> MonsterDrop() {
  std::vector<PlanTable::MonsterDrop> rows;
  // Read once for both groups. The ids copied from here into Item refer to rows of the equipment
  // table.
  const std::vector<PlanTable::Equip> pieces = Equip();
  // With the group as the outer loop, the rows of one group lie together. Three matching pieces
  // would give three rows of group 1 with weight 50, then three of group 2 with weight 500.
  for (const int group : {kOrdinaryGroup, kBossGroup}) {
    for (const PlanTable::Equip& piece : pieces) {
      // Pieces of a higher tier get no row in either group.
      if (piece.Backdrop != 1) continue;
      auto& row = AddRow(rows);
      row.Group = group;
      row.Item = piece.Id;
      row.Weight = group == kBossGroup ? 500 : 50;
    }
  }
  return rows;
}

}  // namespace PlanTable::ConfigData
