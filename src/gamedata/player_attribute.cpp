/*
 * Turns the summed bonuses into the hero's coefficients, and those into the numbers used in play.
 * FromBonuses fills only coefficients, so GetNumber gives 0 for every type until base values are
 * set. AddRoleAttributeHarm works apart from GetNumber: it picks one bonus by the weapon's kind
 * and applies it to the attack passed in.
 */
#include "gamedata/player_attribute.h"

#include "foundation/extend.h"

namespace {

int BonusFor(const PlayerAttribute& hero, const PlanTable::SkillDetail& weapon) {
  // The injury type decides first, and Element is read only for an elemental weapon. A type or
  // element that is not listed earns no bonus.
  if (weapon.InjuryType == PlanTable::kPhysical) return hero.PhysicalAtkAdd;
  if (weapon.InjuryType != PlanTable::kElemental) return 0;
  switch (weapon.Element) {
    case PlanTable::kIce:
      return hero.IceAtkAdd;
    case PlanTable::kPoison:
      return hero.PoisonAtkAdd;
    case PlanTable::kFire:
      return hero.FireAtkAdd;
    case PlanTable::kThunder:
      return hero.ThunderAtkAdd;
    default:
      return 0;
  }
}

}  // namespace

PlayerAttribute PlayerAttribute::FromBonuses(const ItemAttribute& bonuses) {
  // The casts drop the fraction, so a life bonus of 12.9 percent becomes 12. These initialisers
  // must keep the order in which the struct declares its fields, and a field left out takes its
  // default of 0.
  return {
      .HpCoefficient = static_cast<int>(bonuses.HpCoefficient),
      .AtkCoefficient = bonuses.AtkAdd,
      .DamageCoefficient = bonuses.Damage,
      .CritCoefficient = bonuses.Crit,
      .DefCoefficient = static_cast<int>(bonuses.DefAdd),
      .MoveSpeedCoefficient = bonuses.MoveSpeed,
      .HealCoefficient = bonuses.HpAdd,
      .ScopeCoefficient = bonuses.ScopeAdd,
      .IntervalCoefficient = bonuses.IntervalAdd,
      .GoldCoefficient = bonuses.GoldAdd,
      .DurationCoefficient = bonuses.DurationAdd,
      .MagicCoefficient = bonuses.MagicAdd,
      .CastRangeCoefficient = bonuses.CastRange,
      .DmgRangeCoefficient = bonuses.DmgRange,
      .ExpCoefficient = bonuses.ExpAdd,
      .PhysicalAtkAdd = bonuses.PhysicalAtkAdd,
      .IceAtkAdd = bonuses.IceAtkAdd,
      .PoisonAtkAdd = bonuses.PoisonAtkAdd,
      .FireAtkAdd = bonuses.FireAtkAdd,
      .ThunderAtkAdd = bonuses.ThunderAtkAdd,
  };
}

float PlayerAttribute::GetNumber(Type type) const {
  switch (type) {
    case Type::Hp:
      return Hp * Extend::Coefficient(HpCoefficient);
    case Type::Atk:
      return Atk * Extend::Coefficient(AtkCoefficient);
    case Type::Def:
      return Def * Extend::Coefficient(DefCoefficient);
    case Type::MoveSpeed:
      return MoveSpeed * Extend::Coefficient(MoveSpeedCoefficient);
    case Type::Heal:
      return Heal * Extend::Coefficient(HealCoefficient);
    case Type::Scope:
      return Scope * Extend::Coefficient(ScopeCoefficient);
    case Type::SkillDmgCntAdd:
      // This one has no base value to scale: 50 percent gives 0.5.
      return static_cast<float>(SkillDmgCntAdd * 0.01);
    default:
      return 0;
  }
}

float PlayerAttribute::AddRoleAttributeHarm(float weaponAtk, const PlanTable::SkillDetail& skillDetail) const {
  // The result is only the extra part, not the whole hit: a bonus of 20 on a weapon attack of 50
  // gives 10.
  return static_cast<float>(BonusFor(*this, skillDetail) * weaponAtk * 0.01);
}
