#pragma once

#include <vector>

#include "gamedata/tables/world_rows.h"

// The freezes, poisons, burns and shocks on one enemy. They run on real time, given in seconds. The enemy keeps them
// itself and not as timers, of which a crowd would start tens of thousands.
class StatusEffects {
 public:
  // Slows add up, and may turn the speed round. The first effect to end takes them all away.
  void Add(const PlanTable::Buff& buff, int lastsMills, float tickDamage, double now);
  void Clear();

  bool IsEmpty() const { return _effects.empty(); }
  int SpeedPercent() const { return _moveSpeedCoefficient; }

  // Ends the effects that are over, and returns the damage of the ticks that were due.
  float Advance(double now);

 private:
  static constexpr int kFullSpeed = 100;

  struct Effect {
    double endsAt;
    double ticksAt;
    float tickGap;
    float tickDamage;
  };

  std::vector<Effect> _effects;
  double _quietUntil = 0;  // No effect ends or does damage before then, so most frames need not look at them.
  int _moveSpeedCoefficient = kFullSpeed;
};
