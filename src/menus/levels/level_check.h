#pragma once

#include "engine/scene/component.h"
#include "gamedata/tables/world_rows.h"
#include "menus/common/selection_sound.h"

class LevelHardArea;
class LevelList;

// The card of one map. Selecting it hands the map to the difficulty toggles; while it is locked it shows the skills
// that it would bring.
class LevelCheck final : public engine::Component {
 public:
  // Takes the map's row of the first difficulty.
  void Init(const PlanTable::Level& level, LevelHardArea& levelHardArea, LevelList& levelList);

  // Redraws the card, locked unless the map before it has been passed.
  void Refresh();

  // The pass mark and the stars of that difficulty.
  void UpdatePassAndXing(const PlanTable::Level& level);

  void Disable(bool isDisable);

  // Lights as many of the node's images "1", "2" and "3" as the difficulty says.
  static void ShowStars(const engine::Node& stars, int kind);

 private:
  void ListUnlockedSkills();

  const PlanTable::Level* _level = nullptr;
  engine::Ref<LevelList> _levelList;
  SelectionSound _sound;
};
