#pragma once

#include "gamedata/item_attribute.h"
#include "gamedata/tables/skill_rows.h"

// The hero's live attributes in a run: base values that grow with its grade, and coefficients, in percent, that start
// from what the player owns and rise with books and pickups.
struct PlayerAttribute {
  enum class Type { Hp = 0, Atk = 1, Def = 2, MoveSpeed = 3, Heal = 4, Scope = 5, SkillDmgCntAdd = 6, Exp = 7 };

  // The attributes at the start of a run, before the first grade: the bonuses as coefficients, no base values.
  static PlayerAttribute FromBonuses(const ItemAttribute& bonuses);

  // A base value with its coefficient applied. SkillDmgCntAdd is given as a fraction, and Exp is always 0.
  float GetNumber(Type type) const;

  // The damage that the bonus for the weapon's kind adds to a hit.
  float AddRoleAttributeHarm(float weaponAtk, const PlanTable::SkillDetail& skillDetail) const;

  // Base values. Speed and healing are per second; the scope is the pickup reach.
  float Hp = 0;
  float Atk = 0;
  float Def = 0;
  float Backfire = 0;
  float MoveSpeed = 0;
  float Heal = 0;
  float Scope = 0;

  // Coefficients. Those of life and defence are whole numbers.
  int HpCoefficient = 0;
  float AtkCoefficient = 0;
  float DamageCoefficient = 0;  // On the whole of every hit that the hero deals.
  float CritCoefficient = 0;
  int DefCoefficient = 0;
  float MoveSpeedCoefficient = 0;
  float HealCoefficient = 0;
  float ScopeCoefficient = 0;
  float IntervalCoefficient = 0;
  float GoldCoefficient = 0;
  float DurationCoefficient = 0;
  float MagicCoefficient = 0;
  float CastRangeCoefficient = 0;
  float DmgRangeCoefficient = 0;
  float ExpCoefficient = 0;

  // Percent more damage by the weapon's kind, and more objects per fire.
  int PhysicalAtkAdd = 0;
  int IceAtkAdd = 0;
  int PoisonAtkAdd = 0;
  int FireAtkAdd = 0;
  int ThunderAtkAdd = 0;
  int SkillDmgCntAdd = 0;

  int EnemyDeathCount = 0;
};
