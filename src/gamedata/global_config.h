#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "foundation/task_helper.h"
#include "gamedata/tables/equipment_rows.h"
#include "gamedata/tables/hero_rows.h"
#include "gamedata/tables/world_rows.h"

namespace engine {
class Text;
}

// The state of the current run, and the choices that the menus hand to it. Everyone reads and writes it directly, on
// the main thread.
namespace GlobalConfig {

// Screen units per world unit; set when the game scene starts.
inline float screenWorldRate = 0;

// The menus' choices, which last from run to run.
inline const PlanTable::Level* Level = nullptr;
inline const PlanTable::RoleInformation* RoleInformation = nullptr;
inline std::vector<const PlanTable::Equip*> Equipages;  // The worn pieces.

// The equipment screen's label, which the save keeps showing the gold.
inline engine::Ref<engine::Text> GoldText;

// The run's progress.
inline bool IsPause = false;
inline int TimeCountInt = 0;  // Seconds survived.
inline int Grade = 1;
inline int Exp = 0;
inline int ResurgenceCount = 0;  // Revives used.

// Multipliers that a prop doubles for a while; 1 from the first Reset on.
inline int ExpCoefficient = 0;
inline int ResourceCoefficient = 0;

// A factor on every monster's speed. Whoever changes it takes the change back, by a task of the run, so each run starts
// at 1.
inline float MonsterMoveSpeedCoefficient = 1;

// A sound's path to the seconds until it may play again.
inline engine::OrderedMap<std::string, int> AudioLimitDic;

// The tasks that end with the run.
inline std::vector<TaskHelper::GameTaskCell> TaskCells;

// Returns the run's progress and multipliers to their start, and cancels its tasks. Called before and after each run.
void Reset();

}  // namespace GlobalConfig
