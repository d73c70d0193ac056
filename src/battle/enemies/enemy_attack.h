#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "gamedata/tables/world_rows.h"

class MonsterWeaponMotor;

// One attack of a ranged monster: an aimed shot or, from a boss, the pattern that its skill names. It lives for the
// moment of firing only.
class EnemyAttack {
 public:
  EnemyAttack(const PlanTable::Monster& monster, engine::Vec3 enemy, engine::Vec3 hero, engine::Node& weaponRoot,
              engine::Node& recycleTf);

  // Returns the seconds for which the monster then stands casting.
  float Fire() const;

  // The scale at which a shot is shown; its template makes up for it.
  static int GetScale(std::string_view skillName);

 private:
  // The patterns, each with its cast pause.
  float MofaDanSkill() const;        // A spiral of two turns.
  float KongQiPaoSkill() const;      // Two rings, the second through the gaps of the first.
  float LongJuanFengSkill() const;   // Tornadoes that fly out, circle and come back.
  float LongJuanFeng2Skill() const;  // A ring that closes on the hero.
  float HanBingDanSkill() const;     // Two rings that curve opposite ways.
  float JinLeiZhenSkill() const;     // A ring that closes on the boss.

  float CloseRingOn(engine::Vec3 center) const;
  MonsterWeaponMotor& GetSkillTf(engine::Vec3 position, engine::Vec2 facing = {1, 0}) const;

  const PlanTable::Monster& _monster;
  engine::Vec3 _enemy;
  engine::Vec3 _hero;
  engine::Node& _weaponRoot;
  engine::Node& _recycleTf;
  std::string _address;
};
