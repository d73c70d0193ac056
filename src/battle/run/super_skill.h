#pragma once

#include "engine/scene/node.h"
#include "gamedata/tables/skill_rows.h"

namespace engine {
class Image;
}
class PlayerInfo;

// One button of the super-skill bar. It charges while the run is live, and a tap releases it: the hero plays the skills
// that act on itself, and those that act on every monster are played here.
class SuperSkill final : public engine::Component {
 public:
  void Init(const PlanTable::SkillCategory& skillCategory, PlayerInfo& playerInfo);

  bool IsReady() const { return _coolingTime <= 0; }

 private:
  void Update(float seconds) override;
  void StartCharging();
  void Release();
  void PlayStage(engine::Node& effect, int stage);
  void MonsterHitSuperSkill() const;

  const PlanTable::SkillCategory* _skillCategory = nullptr;
  engine::Ref<PlayerInfo> _playerInfo;
  engine::Ref<engine::Image> _shade;  // Empties as the charge fills.
  engine::Ref<engine::Node> _glow;    // Shown while it is ready.
  float _coolingTime = 0;             // Seconds of charge left.
};
