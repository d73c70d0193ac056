/*
 * Translates between a slot, the number that the tables give it and its exact name. One table
 * serves all three lookups, each searching a different column, so a slot without a row here reads
 * back as None.
 */
#include "gamedata/equip_slot.h"

#include <algorithm>

namespace EquipSlots {
namespace {

struct Entry {
  EquipSlot slot;
  int stdMode;
  std::string_view name;
};

// clang-format off
constexpr Entry kEntries[] = {
    {EquipSlot::None,        0, "None"},
    {EquipSlot::Helmet,      1, "Helmet"},
    {EquipSlot::ChestArmour, 2, "ChestArmour"},
    {EquipSlot::HandArmour,  3, "HandArmour"},
    {EquipSlot::Shoe,        4, "Shoe"},
    {EquipSlot::Necklace,    5, "Necklace"},
    {EquipSlot::Ring,        6, "Ring"},
    {EquipSlot::Weapon,      7, "Weapon"},
    {EquipSlot::Shield,      8, "Shield"},
};
// clang-format on

template <class T>
const Entry& Find(T Entry::*column, T value) {
  const auto found = std::ranges::find(kEntries, value, column);
  // The first row must stay None, because it answers every miss: StdMode 9 gives None, while
  // StdMode 1 gives Helmet, although Helmet's own value is 2.
  return found != std::end(kEntries) ? *found : kEntries[0];
}

}  // namespace

EquipSlot GetType(int stdMode) { return Find(&Entry::stdMode, stdMode).slot; }

EquipSlot GetType(std::string_view name) { return Find(&Entry::name, name).slot; }

std::string_view GetName(EquipSlot slot) { return Find(&Entry::slot, slot).name; }

}  // namespace EquipSlots
