#pragma once

#include <cstdint>
#include <string_view>

// Where a piece of equipment is worn. The save holds the members' names, so they must not change.
enum class EquipSlot : std::int32_t {
  None = 0,
  Weapon = 1,
  Helmet = 2,
  Necklace = 3,
  HandArmour = 4,
  ChestArmour = 5,
  Ring = 6,
  Shoe = 7,
  Shield = 8,
};

// Slots from and to the forms in which the tables and the save give them. What is no slot is None.
namespace EquipSlots {

// By a piece's `StdMode`, which numbers the slots differently.
EquipSlot GetType(int stdMode);

// By the member's exact name, and back.
EquipSlot GetType(std::string_view name);
std::string_view GetName(EquipSlot slot);

}  // namespace EquipSlots
