#pragma once

#include "gamedata/tables/registry.h"

// The one way to read the tables. Rows are shared and live as long as the process; "no such row" is null.
namespace PlanTable::ConfigManager {

// The tables. The first call logs how long it took to get them.
const Registry& GetInstance();

// Any table, by its row type. Lists are in the order of the ids.
template <class Row>
const Row* GetConfigById(int id) {
  const std::vector<Row>& rows = GetInstance().Table<Row>();
  return id >= 1 && id <= std::ssize(rows) ? &rows[id - 1] : nullptr;
}

template <class Row>
std::vector<const Row*> GetConfigList() {
  std::vector<const Row*> list;
  for (const Row& row : ConfigData::GetInstance().Table<Row>()) list.push_back(&row);
  return list;
}

template <class Row>
int GetConfigSize() {
  return static_cast<int>(ConfigData::GetInstance().Table<Row>().size());
}

// A role or a talent at a level.
const RoleUpgrade* GetRoleUpgrade(int categoryId, int level);
const TalentDetail* GetTalentDetail(int categoryId, int level);

// The number of maps, a map at a difficulty, and the level that passing that one opens.
int GetLevelSize();
const Level* GetLevelById(int levelId, int kind);
const Level* GetUnLockLevel(int levelId, int kind);

// The recipe that uses up a piece, and the piece that a dying monster of a group drops this time, if any.
const Synthesis* GetSynthByDeduct(int id);
const Equip* GetDropEquip(int groupId);

const Item* GetItemByName(std::string_view name);

}  // namespace PlanTable::ConfigManager

namespace Config_Extend {
using PlanTable::ConfigManager::GetConfigById;
}  // namespace Config_Extend
