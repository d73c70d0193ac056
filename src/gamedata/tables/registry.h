#pragma once

#include <tuple>

#include "gamedata/tables/equipment_rows.h"
#include "gamedata/tables/hero_rows.h"
#include "gamedata/tables/skill_rows.h"
#include "gamedata/tables/world_rows.h"

namespace PlanTable {

// Holds one table for each row type, found by that type. A row's place is its id less one.
template <class... Rows>
class RegistryOf {
 public:
  explicit RegistryOf(std::vector<Rows>... tables) : _tables(std::move(tables)...) {}

  template <class Row>
  const std::vector<Row>& Table() const {
    return std::get<std::vector<Row>>(_tables);
  }

  // Calls `visit(name, rows)` for each table.
  template <class Visitor>
  void ForEachTable(Visitor&& visit) const {
    (visit(Rows::kTableName, Table<Rows>()), ...);
  }

 private:
  std::tuple<std::vector<Rows>...> _tables;
};

using Registry = RegistryOf<MagicBookCategory, Global, Level, HeroData, SkillCategory, TalentCategory, Equip,
                            MagicBookDetail, RoleInformation, Monster, Item, TalentDetail, BrushMon, EquipSlotStrength,
                            SkillDetail, MonsterDrop, RoleUpgrade, Synthesis, Buff>;

namespace ConfigData {

// The tables, built on the first call and kept for the life of the process.
const Registry& GetInstance();

}  // namespace ConfigData
}  // namespace PlanTable
