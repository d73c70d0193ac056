#pragma once

#include <cstdint>

#include "gamedata/tables/config_base.h"

// The rows of equipment and its synthesis.
namespace PlanTable {

// A piece of equipment.
struct Equip : ConfigBase {
  std::string Name;
  std::string Looks;  // The icon's sprite.
  int Backdrop = 0;   // The tier, 1 to 5.
  std::string ItemInfo;
  int StdMode = 0;  // The slot code; see EquipSlots::GetType.
  int HP = 0;
  int ATK = 0;
  int Def = 0;
  int ExpAdd = 0;
  int IntervalAdd = 0;  // Shorter cooldowns.
  int Crit = 0;
  int Damage = 0;  // Critical damage.
  int HpAdd = 0;   // More life regained.
  int MoveSpeed = 0;
  int Duration = 0;
  int Price = 0;  // Gold when sold.
  TALVIK_TABLE(Equip, Name, Looks, Backdrop, ItemInfo, StdMode, HP, ATK, Def, ExpAdd, IntervalAdd, Crit, Damage, HpAdd,
               MoveSpeed, Duration, Price);
};

// A recipe that turns pieces of one tier into a piece of the next.
struct Synthesis : ConfigBase {
  int Deduct = 0;  // The Equip id used up.
  int quantity = 0;
  int Reward = 0;    // The Equip id made.
  std::string Item;  // The material, a pair of item id and count.
  int Chance = 0;    // Percent.
  TALVIK_TABLE(Synthesis, Deduct, quantity, Reward, Item, Chance);
};

// A step of strengthening a slot. The game has no such screen; the rows are there for scripts.
struct EquipSlotStrength : ConfigBase {
  std::int64_t NeedGold = 0;
  std::string Item;
  std::vector<std::string> RewardAttribute;
  TALVIK_TABLE(EquipSlotStrength, NeedGold, Item, RewardAttribute);
};

}  // namespace PlanTable
