#pragma once

#include <vector>

#include "engine/core/math.h"
#include "gamedata/player_attribute.h"
#include "gamedata/tables/skill_rows.h"

// The arithmetic of weapons and magic books, which needs no scene.
namespace WeaponRules {

// The weapons' categories.
enum Category {
  kSoulThorn = 1,
  kOrbitingDarts,
  kShockwave,
  kSkySlash,
  kHolyShield,
  kIceDragon,
  kIcicleFall,
  kBlizzard,
  kPoisonBomb,
  kPoisonRain,
  kContagion,
  kFireball,
  kFireTornado,
  kMeteor,
  kThunderArrow,
  kThunderFlame,
  kThunderstorm,
};

// Milliseconds from one fire to the next. Bonuses shorten the rest, never the time that the effect is active.
int CoolTime(const PlanTable::SkillDetail& weapon, const PlayerAttribute& hero);

// The shots of one fire with the books' bonus.
int ShotCount(const PlanTable::SkillDetail& weapon, const PlayerAttribute& hero);

// The damage of a hit before the enemy's defence. A shield throws a part of the enemy's own attack back. The hero's
// damage bonus raises the whole hit, whatever raised it before.
float HitDamage(const PlanTable::SkillDetail& weapon, const PlayerAttribute& hero, float enemyAtk);

// The angles of a fan of that size, in degrees around 90; none for a size below 1.
std::vector<float> FanAngles(int size);

// The directions of a volley's shots. `heading` is the hero's last step, zero before its first.
using Directions = std::vector<engine::Vec2>;
Directions PairedShots(int count, engine::Vec2 heading);
Directions FanShots(int count, engine::Vec2 heading);
Directions SweepingShots(int count, int shotsBefore);
Directions SpreadShots(int count);
Directions AimedShots(int count, engine::Vec2 aim);

// What a book's step of `percent` adds to a bonus, on which it compounds.
int MultiplyCoefficient(int bonus, int percent);

// Raises the hero's attributes by one level of a book.
void ReadBook(const PlanTable::MagicBookDetail& book, PlayerAttribute& hero);

}  // namespace WeaponRules
