#pragma once

#include <string>

#include "battle/weapons/target_picker.h"
#include "battle/weapons/weapon_art.h"
#include "battle/weapons/weapon_rules.h"

class PlayerInfo;
class PlayerMotor;
class SkillMotor;

// Fires the hero's weapons: takes their effects from the pool, and places and starts them in each weapon's pattern.
class WeaponLauncher {
 public:
  explicit WeaponLauncher(PlayerInfo& hero) : _hero(hero) {}

  // Finds its nodes in and beside the hero's.
  void Init();

  // One fire of a weapon.
  void PlayAtk(const PlanTable::SkillDetail& skillDetail);

  // Starts the darts on their orbit, or starts them afresh on that of a new level.
  void AddFeiBiao(const PlanTable::SkillDetail& skillDetail);

  // Leaves an effect at the target for so many milliseconds, lengthened by the hero's bonus. The zero vector keeps it
  // where it is, and TargetPicker::kNoNearest returns it to the pool at once.
  void TargetAttack(engine::Node& tf, int duration, engine::Vec3 target, const std::string& tfAddress);

  // An armed effect at the hero, as large as the weapon's level makes it.
  SkillMotor& TakeArea(const PlanTable::SkillDetail& skillDetail, const WeaponArt::Stage& stage);

  // The pool of effects.
  engine::Node& GetSkillTf(std::string_view address, engine::Node& parent) const;
  void PutSkillTf(std::string_view address, engine::Node& tf) const;

  TargetPicker targets;

 private:
  enum class Pace { Steady, TwiceASecond };

  SkillMotor& Take(const PlanTable::SkillDetail& skillDetail, const WeaponArt::Stage& stage, Pace pace);
  void Shoot(const PlanTable::SkillDetail& skillDetail, const WeaponRules::Directions& directions, Pace pace);
  void Surround(const PlanTable::SkillDetail& skillDetail, engine::Node& anchor);
  engine::Node& Strike(const PlanTable::SkillDetail& skillDetail, engine::Vec3 target);
  void Lob(const PlanTable::SkillDetail& skillDetail, engine::Vec3 from, engine::Vec3 target);
  float DurationFactor() const;

  PlayerInfo& _hero;
  engine::Ref<PlayerMotor> _playerMotor;
  engine::Ref<engine::Node> _weaponRoot;
  engine::Ref<engine::Node> _recycleTf;
  engine::Ref<engine::Node> _foot;
  engine::Ref<engine::Node> _center;
  engine::Ref<engine::Node> _maxRange;  // Where the meteor falls from.
  int _upSkillPos = 0;                  // Shots of the ice dragon so far; each leaves further round.
};
