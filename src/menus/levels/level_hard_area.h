#pragma once

#include <map>

#include "engine/scene/component.h"
#include "gamedata/tables/world_rows.h"
#include "menus/common/selection_sound.h"

class LevelCheck;

// The difficulty toggles of the selected map: its children "1", "2" and "3". The one that is on makes its level the
// choice of the run state and of the save.
class LevelHardArea final : public engine::Component {
 public:
  // Shows the difficulties of that level's map, and selects the one last chosen for it.
  void Init(LevelCheck& levelCheck, const PlanTable::Level& level);

  // Makes the level's difficulty the one last chosen for its map.
  void Remember(const PlanTable::Level& level) { _isInitMap[level.LevelId] = level.Kind; }

 private:
  void OnCreate() override;

  void Select(int kind);
  static void DisableToggle(const PlanTable::Level& level, const engine::Node& hardToggle);

  int _levelId = 0;               // The map; 0 until a card is selected.
  std::map<int, int> _isInitMap;  // For each map, the difficulty last chosen since the game started.
  engine::Ref<LevelCheck> _levelCheck;
  SelectionSound _sound;
};
