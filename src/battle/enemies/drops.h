#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "gamedata/tables/world_rows.h"

// What a dying monster may leave on the ground, named as PlayerGetGoods reads it.
namespace Drops {

// Stands in for the item in the address and in the name of a piece of equipment.
inline constexpr std::string_view kEquipage = "Equipage";

// The address in the pool of the item with that name.
std::string Address(std::string_view itemName);

// Each makes one draw and, if it yields anything, leaves that at the position.
void DropItem(const PlanTable::Monster& monster, engine::Vec3 position, engine::Node& itemRoot);
void DropEquipage(const PlanTable::Monster& monster, engine::Vec3 position, engine::Node& itemRoot);

}  // namespace Drops
