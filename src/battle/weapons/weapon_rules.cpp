/*
 * Works out a weapon's timing, shot count, damage and shot directions, and applies books to the
 * hero's attributes. The shot patterns differ in a base direction and an angle for each shot;
 * Volley turns the one by the other and gives an empty volley for counts below 1. Only ReadBook
 * changes its arguments, and CoolTime and ShotCount read two of the bonuses that it raises.
 */
#include "battle/weapons/weapon_rules.h"

#include <algorithm>

#include "foundation/extend.h"

namespace WeaponRules {
namespace {

using engine::Turned;
using engine::Vec2;

constexpr Vec2 kUp{0, 1};
constexpr double kPercent = 0.01;

// What fans are measured from: the hero's right-hand side.
Vec2 SideOf(Vec2 heading) {
  const Vec2 ahead = engine::Normalized(heading);
  // For a heading of (0, 1) this is (1, 0). A zero heading has no side, so up itself serves as the
  // base.
  return ahead == Vec2(0) ? kUp : Vec2(ahead.y, -ahead.x);
}

template <class AngleOfShot>
Directions Volley(int count, Vec2 base, AngleOfShot angleOf) {
  Directions directions;
  for (int shot = 0; shot < count; ++shot) directions.push_back(Turned(base, static_cast<float>(angleOf(shot))));
  return directions;
}

}  // namespace

int CoolTime(const PlanTable::SkillDetail& weapon, const PlayerAttribute& hero) {
  // A Time of 3000, a Duration of 1000 and a bonus of 20 give 1000 + 0.8 * 2000 = 2600. A Duration
  // beyond Time leaves no rest, and the bonus then changes nothing.
  const int rest = std::max(weapon.Time - weapon.Duration, 0);
  return weapon.Duration + static_cast<int>((1 - hero.IntervalCoefficient * kPercent) * rest);
}

int ShotCount(const PlanTable::SkillDetail& weapon, const PlayerAttribute& hero) {
  return static_cast<int>(weapon.SkillDmgCnt1 * (1 + hero.SkillDmgCntAdd * kPercent));
}

float HitDamage(const PlanTable::SkillDetail& weapon, const PlayerAttribute& hero, float enemyAtk) {
  const double heroAtk = hero.GetNumber(PlayerAttribute::Type::Atk);
  const auto weaponAtk = static_cast<float>(weapon.ATK + heroAtk * weapon.FixPower * kPercent);
  const auto thrownBack = static_cast<float>(weapon.Backfire * kPercent * enemyAtk);
  // The attribute bonus is worked out from weaponAtk alone, so what is thrown back gains just from
  // the damage coefficient below.
  const float hit = weaponAtk + hero.AddRoleAttributeHarm(weaponAtk, weapon) + thrownBack;
  return hit * Extend::Coefficient(hero.DamageCoefficient);
}

std::vector<float> FanAngles(int size) {
  static const std::vector<float> kFans[] = {
      {90},
      {85, 105},  // Kept oddity: this one is lopsided.
      {75, 90, 105},
      {60, 75, 105, 120},
      {60, 75, 90, 105, 120},
      {45, 60, 75, 105, 120, 135},
      {45, 60, 75, 90, 105, 120, 135},
      {30, 45, 60, 75, 105, 120, 135, 150},
      {30, 45, 60, 75, 90, 105, 120, 135, 150},
  };
  if (size < 1) return {};
  if (size <= std::ssize(kFans)) return kFans[size - 1];

  // Sizes from 10 up are spread evenly from 30 to 150 degrees; 13 shots stand 10 degrees apart.
  constexpr float kFirst = 30;
  constexpr float kWidth = 120;
  std::vector<float> angles;
  for (int i = 0; i < size; ++i) angles.push_back(kFirst + kWidth * i / (size - 1));
  return angles;
}

Directions PairedShots(int count, Vec2 heading) {
  const std::vector<float> fan = FanAngles(count / 2);
  // Shots alternate between an angle and its mirror image, so an odd one is dropped: 5 shots
  // become 4, at 85, -85, 105 and -105.
  return Volley(count / 2 * 2, SideOf(heading), [&](int shot) { return shot % 2 ? -fan[shot / 2] : fan[shot / 2]; });
}

// The fan opens behind the hero, towards whatever is chasing it.
Directions FanShots(int count, Vec2 heading) {
  const std::vector<float> fan = FanAngles(count);
  return Volley(count, SideOf(heading), [&](int shot) { return -fan[shot]; });
}

Directions SweepingShots(int count, int shotsBefore) {
  constexpr int kStepDegrees = -30;
  // The remainder keeps its sign: after 13 shots the next turns by -390 % 360 = -30, so twelve
  // shots make a full round.
  return Volley(count, kUp, [=](int shot) { return kStepDegrees * (shotsBefore + shot) % 360; });
}

// Kept oddity: the step is whole degrees, so seven shots leave a gap.
Directions SpreadShots(int count) {
  return Volley(count, kUp, [=](int shot) { return (shot + 1) * (360 / count); });
}

Directions AimedShots(int count, Vec2 aim) {
  constexpr int kStepDegrees = 20;
  return Volley(count, engine::Normalized(aim), [](int shot) { return kStepDegrees * shot; });
}

// Two steps of 10 make 21: the first adds 10 * 100 / 100 = 10, the second 10 * 110 / 100 = 11.
// Fractions are dropped.
int MultiplyCoefficient(int bonus, int percent) { return static_cast<int>(percent * (bonus + 100) * kPercent); }

void ReadBook(const PlanTable::MagicBookDetail& book, PlayerAttribute& hero) {
  constexpr float kSecondsPerMinute = 60;
  constexpr float kMostCoolDownPercent = 99;
  const auto compound = [](int percent, auto&... bonuses) {
    ((bonuses += MultiplyCoefficient(static_cast<int>(bonuses), percent)), ...);
  };

  compound(book.Def, hero.DefCoefficient);
  compound(book.HP, hero.HpCoefficient);
  compound(book.PhysicalAdd, hero.PhysicalAtkAdd);
  compound(book.IceAdd, hero.IceAtkAdd);
  compound(book.PoisonAdd, hero.PoisonAtkAdd);
  compound(book.FireAdd, hero.FireAtkAdd);
  compound(book.ThunderAdd, hero.ThunderAtkAdd);
  compound(book.ElementAdd, hero.IceAtkAdd, hero.PoisonAtkAdd, hero.FireAtkAdd, hero.ThunderAtkAdd);
  compound(book.HarmAdd, hero.PhysicalAtkAdd, hero.IceAtkAdd, hero.PoisonAtkAdd, hero.FireAtkAdd, hero.ThunderAtkAdd);
  compound(book.MoveSpeed, hero.MoveSpeedCoefficient);
  hero.Heal += book.HpAdd / kSecondsPerMinute;
  hero.SkillDmgCntAdd += book.SkillDmgCnt;
  // This bonus and the shot count add up plainly instead of compounding. The cap leaves at least a
  // hundredth of the rest in CoolTime, however many books are read.
  hero.IntervalCoefficient = std::min(hero.IntervalCoefficient + book.Time, kMostCoolDownPercent);
}

}  // namespace WeaponRules
