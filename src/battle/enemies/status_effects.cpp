/*
 * Each effect keeps its own end and next tick, while all slows share one summed speed percentage.
 * Add puts in an entry and makes the next Advance look at the list. Advance collects the due
 * ticks, drops what has ended and works out until when later calls may return at once.
 */
#include "battle/enemies/status_effects.h"

#include <algorithm>
#include <limits>

#include "battle/arena.h"

void StatusEffects::Add(const PlanTable::Buff& buff, int lastsMills, float tickDamage, double now) {
  const float tickGap = Arena::Seconds(buff.Time);
  _effects.push_back({now + Arena::Seconds(lastsMills), now + tickGap, tickGap, tickDamage});
  _moveSpeedCoefficient += buff.MoveSpeed;
  _quietUntil = now;
}

void StatusEffects::Clear() {
  _effects.clear();
  _moveSpeedCoefficient = kFullSpeed;
}

float StatusEffects::Advance(double now) {
  if (now < _quietUntil) return 0;
  float damage = 0;
  for (Effect& effect : _effects) {
    if (now < effect.ticksAt) continue;
    damage += effect.tickDamage;
    // The next tick counts from now, so a late call does not catch up: with a gap of 2, a tick due
    // at 2 but seen at 5 pays once and comes again at 7.
    effect.ticksAt = now + effect.tickGap;
  }
  if (std::erase_if(_effects, [now](const Effect& effect) { return now >= effect.endsAt; }) > 0) {
    _moveSpeedCoefficient = kFullSpeed;
  }

  _quietUntil = std::numeric_limits<double>::infinity();
  for (const Effect& effect : _effects) {
    // An effect without damage wakes the scan only at its end.
    _quietUntil = std::min({_quietUntil, effect.endsAt, effect.tickDamage != 0 ? effect.ticksAt : effect.endsAt});
  }
  return damage;
}
