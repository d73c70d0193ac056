#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "gamedata/tables/skill_rows.h"
#include "shell/resources/resources_loader.h"

class PlayerInfo;

// Plays the super skills that act on the hero, and keeps the shields that one of them raises.
class HeroSuperSkills {
 public:
  explicit HeroSuperSkills(PlayerInfo& hero) : _hero(hero) {}

  // Finds its nodes in the hero's, and hides the shields.
  void Init();

  void Play(const PlanTable::SkillCategory& skill);

  // Uses up a shield, if one is left.
  bool AbsorbHit();

 private:
  void Dash() const;
  void Animate(engine::Node& effect, const SpriteList& frames, const PlanTable::SkillCategory& skill);
  void RefreshDiKang(bool raise);

  PlayerInfo& _hero;
  engine::Ref<engine::Node> _chongFeng;
  engine::Ref<engine::Node> _kuangBao;  // Rage and the blade dance share it.
  std::deque<engine::Ref<engine::Node>> _diKangQueue;
};
