#pragma once

#include <cstdint>
#include <span>

#include "menus/equipment/equipage.h"

// What all parts of the equipment panel do with a piece.
namespace Pieces {

// Gives a cell the frame of the piece's tier, and its child "Icon" the piece's picture. Null empties the cell.
void Show(const engine::Node& cell, const PlanTable::Equip* equip);

// What the pieces sell for.
std::int64_t Price(std::span<const Equipage::EquipDate> pieces);

// Takes them out of the save, and gives the price of those that were still in it.
std::int64_t Remove(std::span<const Equipage::EquipDate> pieces);

// Gives the player the gold of a sale, and says so.
void Pay(std::int64_t gold);

}  // namespace Pieces
