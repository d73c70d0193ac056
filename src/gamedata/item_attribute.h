#pragma once

#include <span>

#include "gamedata/tables/equipment_rows.h"

// A sum of bonuses, all in percent, from what the player owns between runs. The hero takes its coefficients from the
// full sum when a run starts; the equipment screen shows the sum of some pieces.
struct ItemAttribute {
  // Talents, the chosen role's level and the worn equipment. What has no table row adds nothing.
  static ItemAttribute GetSum();
  static ItemAttribute GetSum(std::span<const PlanTable::Equip* const> equips);

  // More damage by the weapon's kind.
  int PhysicalAtkAdd = 0;
  int IceAtkAdd = 0;
  int PoisonAtkAdd = 0;
  int FireAtkAdd = 0;
  int ThunderAtkAdd = 0;

  float AtkAdd = 0;
  float DefAdd = 0;
  float IntervalAdd = 0;  // Shorter cooldowns.
  float GoldAdd = 0;
  float ExpAdd = 0;
  float ScopeAdd = 0;
  float DurationAdd = 0;
  float HpAdd = 0;  // More life regained.
  float MagicAdd = 0;
  float Crit = 0;
  float Damage = 0;  // Critical damage.
  float MoveSpeed = 0;
  float Hp = 0;             // More life, in a sum of pieces.
  float HpCoefficient = 0;  // More life, in the full sum.
  float CastRange = 0;
  float DmgRange = 0;
};
