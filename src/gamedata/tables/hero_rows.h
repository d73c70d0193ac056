#pragma once

#include <cstdint>

#include "gamedata/tables/config_base.h"

// The rows of the hero's growth: grades within a run, roles and talents between runs.
namespace PlanTable {

// The hero's base values at the grade `Id`.
struct HeroData : ConfigBase {
  int Exp = 0;  // Needed for the next grade.
  float HP = 0;
  int ATK = 0;
  float Def = 0;
  int MoveSpeed = 0;  // Per second.
  float Heal = 0;     // Per second.
  float Scope = 0;    // Pickup reach.
  TALVIK_TABLE(HeroData, Exp, HP, ATK, Def, MoveSpeed, Heal, Scope);
};

// A playable role.
struct RoleInformation : ConfigBase {
  std::string Name;
  int StartingSkillId = 0;  // A SkillCategory id.
  std::string StartingSkills;
  std::string WeaponLooks;  // The weapon's sprite.
  std::vector<std::string> Attribute1;
  std::vector<std::string> Attribute2;
  int NeedLevel = 0;  // The level at which its second bonus begins.
  std::vector<std::string> Unlock;
  int AdUnlock = 0;
  TALVIK_TABLE(RoleInformation, Name, StartingSkillId, StartingSkills, WeaponLooks, Attribute1, Attribute2, NeedLevel,
               Unlock, AdUnlock);
};

// A role's bonuses in all at one level.
struct RoleUpgrade : ConfigBase {
  int RoleId = 0;
  std::string Name;
  int Level = 0;
  std::int64_t UpgradeGold = 0;  // The price of reaching this level.
  int PhysicalAdd = 0;
  int IceAdd = 0;
  int PoisonAdd = 0;
  int FireAdd = 0;
  int ThunderAdd = 0;
  int ElementAdd = 0;  // Adds to all four elements.
  int HarmAdd = 0;     // Adds to physical damage and all four elements.
  int ExpAdd = 0;
  int IntervalAdd = 0;  // Shorter cooldowns.
  int Duration = 0;
  int CastRange = 0;
  int DmgRange = 0;
  int HpAdd = 0;  // More life regained.
  float Scope = 0;
  TALVIK_TABLE(RoleUpgrade, RoleId, Name, Level, UpgradeGold, PhysicalAdd, IceAdd, PoisonAdd, FireAdd, ThunderAdd,
               ElementAdd, HarmAdd, ExpAdd, IntervalAdd, Duration, CastRange, DmgRange, HpAdd, Scope);
};

// A talent.
struct TalentCategory : ConfigBase {
  std::string Name;
  std::string Icon;
  std::string About;
  int Highest = 0;  // The top level.
  TALVIK_TABLE(TalentCategory, Name, Icon, About, Highest);
};

// A talent's bonus in all at one level.
struct TalentDetail : ConfigBase {
  int CategoryId = 0;
  int Level = 0;
  std::int64_t UpgradeGold = 0;  // The price of reaching this level.
  float ATKAdd = 0;
  float Hp = 0;
  float IntervalAdd = 0;  // Shorter cooldowns.
  float GoldAdd = 0;
  float ExpAdd = 0;
  float ScopeAdd = 0;
  float MoveSpeed = 0;
  float HpAdd = 0;  // More life regained.
  float MagicAdd = 0;
  TALVIK_TABLE(TalentDetail, CategoryId, Level, UpgradeGold, ATKAdd, Hp, IntervalAdd, GoldAdd, ExpAdd, ScopeAdd,
               MoveSpeed, HpAdd, MagicAdd);
};

// Game-wide values, in a single row.
struct Global : ConfigBase {
  std::string EquipmentWeight;
  TALVIK_TABLE(Global, EquipmentWeight);
};

}  // namespace PlanTable
