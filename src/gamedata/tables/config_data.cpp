/*
 * Builds all the tables on the first request and hands out the same registry from then on.
 */
#include "gamedata/tables/config_data.h"

#include <algorithm>

namespace PlanTable::ConfigData {

// A builder must not call this, as the registry is still being initialised while the builders run.
// One that needs another table calls that table's builder instead, as Synthesis() does with
// Equip().
const Registry& GetInstance() {
  static const Registry registry{MagicBookCategory(),
                                 Global(),
                                 Level(),
                                 HeroData(),
                                 SkillCategory(),
                                 TalentCategory(),
                                 Equip(),
                                 MagicBookDetail(),
                                 RoleInformation(),
                                 Monster(),
                                 Item(),
                                 TalentDetail(),
                                 BrushMon(),
                                 EquipSlotStrength(),
                                 SkillDetail(),
                                 MonsterDrop(),
                                 RoleUpgrade(),
                                 Synthesis(),
                                 Buff()};
  return registry;
}

// Without a null the whole span is taken; a null in front gives an empty list.
std::vector<std::string> TextList(std::span<const char* const> texts) {
  return {texts.begin(), std::ranges::find(texts, nullptr)};
}

}  // namespace PlanTable::ConfigData
