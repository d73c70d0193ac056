#pragma once

#include "gamedata/tables/config_base.h"

// The rows that make up a run's world: levels, waves, monsters, their drops and what ails them.
namespace PlanTable {

// One map at one difficulty.
struct Level : ConfigBase {
  int LevelId = 0;  // The map, 1 to 9.
  std::string Name;
  int Kind = 0;  // The difficulty, 1 to 3.
  int StarNum = 0;
  std::string Thumb;           // The stem of the map's picture names.
  int MapGroup = 0;            // Picks the BrushMon rows.
  int MaxResurgenceCount = 0;  // Revives in one run.
  std::string Unlock;          // The level to pass first, "Kind#LevelId"; empty for none.
  int TimeSpeed = 0;
  int MoveSpeedAdd = 0;
  int EnemyHpAdd = 0;
  int EnemyACAdd = 0;
  int EnemyDcAdd = 0;
  int GoldAdd = 0;
  int Boss01 = 0;  // Monster ids.
  int Boss02 = 0;
  int Boss03 = 0;
  int Conditions01 = 0;  // The wave at which the boss of the same number comes.
  int Conditions02 = 0;
  int Conditions03 = 0;
  TALVIK_TABLE(Level, LevelId, Name, Kind, StarNum, Thumb, MapGroup, MaxResurgenceCount, Unlock, TimeSpeed,
               MoveSpeedAdd, EnemyHpAdd, EnemyACAdd, EnemyDcAdd, GoldAdd, Boss01, Boss02, Boss03, Conditions01,
               Conditions02, Conditions03);
};

// The wave that a group of maps spawns from some grade of the hero's on.
struct BrushMon : ConfigBase {
  int MapGroup = 0;
  int RefreshLV = 0;  // The lowest grade.
  std::string Spot;
  int Time = 0;                  // Seconds between waves.
  std::vector<std::string> Mon;  // Pairs of monster id and count.
  bool Notify = false;
  TALVIK_TABLE(BrushMon, MapGroup, RefreshLV, Spot, Time, Mon, Notify);
};

// An ordinary monster or a boss.
struct Monster : ConfigBase {
  std::string Name;
  int HP = 0;
  int ATK = 0;
  int Def = 0;
  int MoveSpeed = 0;  // Per second.
  std::string Image;
  int MonSort = 0;    // 1 shoots, 2 only touches.
  std::string Skill;  // The projectile, and a boss's pattern.
  std::string HitEffect;
  int CastRange = 0;     // How far a projectile flies.
  int TriggerRange = 0;  // How near the hero must be.
  int Time = 0;          // Milliseconds between attacks.
  int Duration = 0;      // Milliseconds that a projectile lives.
  int AttackType = 0;
  std::string Drop1;  // Pairs of item id and count.
  std::string Drop2;
  int Dropweight1 = 0;  // Thousandths.
  int Dropweight2 = 0;
  int Group = 0;  // 1 ordinary, 2 boss; picks the MonsterDrop rows.
  int Exp = 0;
  std::string Info;
  TALVIK_TABLE(Monster, Name, HP, ATK, Def, MoveSpeed, Image, MonSort, Skill, HitEffect, CastRange, TriggerRange, Time,
               Duration, AttackType, Drop1, Drop2, Dropweight1, Dropweight2, Group, Exp, Info);
};

// A piece of equipment that a group of monsters may drop.
struct MonsterDrop : ConfigBase {
  int Group = 0;
  int Item = 0;    // An Equip id.
  int Weight = 0;  // The chance in thousandths, once this row is drawn.
  TALVIK_TABLE(MonsterDrop, Group, Item, Weight);
};

// A status effect that a hit puts on a monster.
struct Buff : ConfigBase {
  std::string Name;
  int Time = 0;          // Milliseconds between ticks of damage; 0 for none.
  int DamgePercent = 0;  // A tick's share of the hit.
  int MoveSpeed = 0;     // Percentage points.
  bool StopMove = false;
  TALVIK_TABLE(Buff, Name, Time, DamgePercent, MoveSpeed, StopMove);
};

// A pickup.
struct Item : ConfigBase {
  std::string Name;  // Also names its template.
  std::string Looks;
  std::string ItemInfo;
  int AddExp = 0;
  int AddGold = 0;
  int Dc = 0;  // Attack bonus.
  int AddCriticalDamage = 0;
  int AddGameTime = 0;    // Seconds.
  int AddGroupStone = 0;  // Synthesis stones.
  TALVIK_TABLE(Item, Name, Looks, ItemInfo, AddExp, AddGold, Dc, AddCriticalDamage, AddGameTime, AddGroupStone);
};

}  // namespace PlanTable
