#pragma once

#include "gamedata/tables/config_base.h"

// The rows of what the hero fights with: weapons, super skills and magic books.
namespace PlanTable {

// The values of SkillDetail::InjuryType.
inline constexpr int kNoBonus = 0;
inline constexpr int kPhysical = 1;
inline constexpr int kElemental = 2;

// The values of SkillDetail::Element, which is 0 for none.
inline constexpr int kIce = 1;
inline constexpr int kPoison = 2;
inline constexpr int kFire = 3;
inline constexpr int kThunder = 4;

// A weapon or a super skill. The columns from `TargetType` to `HitEffect` are for super skills.
struct SkillCategory : ConfigBase {
  int Highest = 0;  // The top level: 10 for a weapon, 1 for a super skill.
  std::string Name;
  std::string Looks;
  int SkillUnlocker = 0;    // The first map that offers it.
  bool TargetType = false;  // True acts on the hero, false on all monsters.
  float ATKAdd = 0;
  float AttackSpeed = 0;
  float MoveSpeed = 0;
  int Time = 0;      // Seconds of cooldown.
  int Duration = 0;  // Seconds.
  std::string HitEffect;
  std::string About;
  TALVIK_TABLE(SkillCategory, Highest, Name, Looks, SkillUnlocker, TargetType, ATKAdd, AttackSpeed, MoveSpeed, Time,
               Duration, HitEffect, About);
};

// A weapon at one level.
struct SkillDetail : ConfigBase {
  int CategoryId = 0;
  int Level = 0;
  std::string Name;
  std::string Icon;
  int Type = 0;  // 2 if the effect has two stages.
  int ATK = 0;
  int FixPower = 0;  // The share of the hero's attack in a hit.
  int Backfire = 0;  // The share of the monster's own attack in a hit.
  int HP = 0;        // Added to the hero while the weapon is owned, like `def`.
  int def = 0;
  std::string Sound;
  int Time = 0;      // Milliseconds of one cycle.
  int Duration = 0;  // Milliseconds active; degrees a second for the circling blade.
  int InjuryType = 0;
  int Element = 0;
  int BuffType = 0;         // A Buff id, or 0.
  int BuffInfo = 0;         // Milliseconds that the buff lasts.
  int BuffProbability = 0;  // Percent; -1 without a buff.
  int SkillDmgCnt1 = 0;     // Objects or targets of one fire.
  std::string HitEffect;
  bool TargetType = false;
  int CastRange1 = 0;
  int DmgRange = 0;   // Enlarges the effect.
  std::string About;  // What this level brings.
  TALVIK_TABLE(SkillDetail, CategoryId, Level, Name, Icon, Type, ATK, FixPower, Backfire, HP, def, Sound, Time,
               Duration, InjuryType, Element, BuffType, BuffInfo, BuffProbability, SkillDmgCnt1, HitEffect, TargetType,
               CastRange1, DmgRange, About);
};

// A magic book.
struct MagicBookCategory : ConfigBase {
  int Highest = 0;
  std::string Name;
  std::string Looks;
  std::string About;
  TALVIK_TABLE(MagicBookCategory, Highest, Name, Looks, About);
};

// What one more level of a magic book adds.
struct MagicBookDetail : ConfigBase {
  int CategoryId = 0;
  int Level = 0;
  std::string Name;
  std::string Icon;
  int HP = 0;
  int Def = 0;
  int PhysicalAdd = 0;
  int IceAdd = 0;
  int PoisonAdd = 0;
  int FireAdd = 0;
  int ThunderAdd = 0;
  int ElementAdd = 0;
  int HarmAdd = 0;
  int MoveSpeed = 0;
  int HpAdd = 0;        // Life regained per minute.
  int SkillDmgCnt = 0;  // More objects per fire.
  int Time = 0;         // Shorter cooldowns.
  std::string About;
  TALVIK_TABLE(MagicBookDetail, CategoryId, Level, Name, Icon, HP, Def, PhysicalAdd, IceAdd, PoisonAdd, FireAdd,
               ThunderAdd, ElementAdd, HarmAdd, MoveSpeed, HpAdd, SkillDmgCnt, Time, About);
};

}  // namespace PlanTable
