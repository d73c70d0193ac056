#include "battle/enemies/status_effects.h"

#include "battle/arena.h"

void StatusEffects::Add(const PlanTable::Buff& buff, int lastsMills, float tickDamage, double now) {
  const float tickGap = Arena::Seconds(buff.Time);
  _effects.push_back({now + Arena::Seconds(lastsMills), now + tickGap, tickGap, tickDamage});
  _moveSpeedCoefficient += buff.MoveSpeed;
}

void StatusEffects::Clear() {
  _effects.clear();
  _moveSpeedCoefficient = kFullSpeed;
}

float StatusEffects::Advance(double now) {
  float damage = 0;
  for (Effect& effect : _effects) {
    if (now < effect.ticksAt) continue;
    damage += effect.tickDamage;
    effect.ticksAt = now + effect.tickGap;
  }
  if (std::erase_if(_effects, [now](const Effect& effect) { return now >= effect.endsAt; }) > 0) {
    _moveSpeedCoefficient = kFullSpeed;
  }
  return damage;
}
