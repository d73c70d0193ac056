#pragma once

#include "engine/scene/component.h"
#include "gamedata/tables/skill_rows.h"

class LevelHardArea;

// The maps as cards, in the scroll view on its node. Its child "HardArea" picks the difficulty, and "SkillDetail"
// beside it tells of a skill that a locked map would bring.
class LevelList final : public engine::Component {
 public:
  // Builds the cards.
  void InitLevelList();

  // Selects the level that the save has chosen, or else the first.
  void InitDefaultDate();

  // Brings locks, marks and the selection up to date with the save.
  void RefreshList();

  void OpenSkillDetail(const PlanTable::SkillCategory& skill);

 private:
  void OnCreate() override;

  engine::Ref<engine::Node> _cards;
  engine::Ref<LevelHardArea> _levelHardArea;
  engine::Ref<engine::Node> _skillDetail;
};
