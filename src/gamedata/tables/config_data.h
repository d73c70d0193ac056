#pragma once

#include <span>

#include "gamedata/tables/registry.h"

// The builders of the tables, one for each and named after it. The game reads the result through ConfigManager.
namespace PlanTable::ConfigData {

std::vector<PlanTable::MagicBookCategory> MagicBookCategory();
std::vector<PlanTable::Global> Global();
std::vector<PlanTable::Level> Level();
std::vector<PlanTable::HeroData> HeroData();
std::vector<PlanTable::SkillCategory> SkillCategory();
std::vector<PlanTable::TalentCategory> TalentCategory();
std::vector<PlanTable::Equip> Equip();
std::vector<PlanTable::MagicBookDetail> MagicBookDetail();
std::vector<PlanTable::RoleInformation> RoleInformation();
std::vector<PlanTable::Monster> Monster();
std::vector<PlanTable::Item> Item();
std::vector<PlanTable::TalentDetail> TalentDetail();
std::vector<PlanTable::BrushMon> BrushMon();
std::vector<PlanTable::EquipSlotStrength> EquipSlotStrength();
std::vector<PlanTable::SkillDetail> SkillDetail();
std::vector<PlanTable::MonsterDrop> MonsterDrop();
std::vector<PlanTable::RoleUpgrade> RoleUpgrade();
std::vector<PlanTable::Synthesis> Synthesis();
std::vector<PlanTable::Buff> Buff();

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
