#pragma once

#include <span>

#include "gamedata/tables/registry.h"

// The builders of the tables, one for each and named after it, defined by subject in the files beside this one. The
// game reads the result through ConfigManager.
namespace PlanTable::ConfigData {

// In hero_tables.cpp.
std::vector<PlanTable::Global> Global();
std::vector<PlanTable::HeroData> HeroData();
std::vector<PlanTable::RoleInformation> RoleInformation();
std::vector<PlanTable::RoleUpgrade> RoleUpgrade();
std::vector<PlanTable::TalentCategory> TalentCategory();
std::vector<PlanTable::TalentDetail> TalentDetail();

// In skill_tables.cpp.
std::vector<PlanTable::SkillCategory> SkillCategory();
std::vector<PlanTable::MagicBookCategory> MagicBookCategory();
std::vector<PlanTable::MagicBookDetail> MagicBookDetail();

// In weapon_table.cpp.
std::vector<PlanTable::SkillDetail> SkillDetail();

// In equipment_tables.cpp.
std::vector<PlanTable::Equip> Equip();
std::vector<PlanTable::EquipSlotStrength> EquipSlotStrength();
std::vector<PlanTable::Synthesis> Synthesis();

// In level_tables.cpp.
std::vector<PlanTable::Level> Level();
std::vector<PlanTable::BrushMon> BrushMon();
std::vector<PlanTable::Item> Item();
std::vector<PlanTable::Buff> Buff();

// In monster_tables.cpp.
std::vector<PlanTable::Monster> Monster();
std::vector<PlanTable::MonsterDrop> MonsterDrop();

// For the builders: appends a blank row with the next id.
template <class Row>
Row& AddRow(std::vector<Row>& rows) {
  Row& row = rows.emplace_back();
  row.Id = static_cast<int>(rows.size());
  return row;
}

// For the builders: the texts before the first null.
std::vector<std::string> TextList(std::span<const char* const> texts);

}  // namespace PlanTable::ConfigData
