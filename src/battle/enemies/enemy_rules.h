#pragma once

#include "foundation/extend.h"
#include "gamedata/tables/world_rows.h"

// A monster's strength on a level, which adds its percentages to the monster's row.
namespace EnemyRules {

inline float Hp(const PlanTable::Monster& monster, const PlanTable::Level& level) {
  return monster.HP * Extend::Coefficient(level.EnemyHpAdd);
}

inline float Atk(const PlanTable::Monster& monster, const PlanTable::Level& level) {
  return monster.ATK * Extend::Coefficient(level.EnemyDcAdd);
}

inline float Def(const PlanTable::Monster& monster, const PlanTable::Level& level) {
  return monster.Def * Extend::Coefficient(level.EnemyACAdd);
}

// Screen units a second.
inline float Speed(const PlanTable::Monster& monster, const PlanTable::Level& level) {
  return monster.MoveSpeed * Extend::Coefficient(level.MoveSpeedAdd);
}

}  // namespace EnemyRules
