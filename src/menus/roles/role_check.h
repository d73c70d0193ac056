#pragma once

#include "engine/scene/component.h"
#include "gamedata/tables/hero_rows.h"

class RoleList;

// The card of one role. While the role is locked, its button unlocks it for a watched ad.
class RoleCheck final : public engine::Component {
 public:
  static bool IsOwned(const PlanTable::RoleInformation& role);

  void Init(const PlanTable::RoleInformation& roleInformation, RoleList& roleList);

  // Draws the card as owned or as locked.
  void RefreshInfo(bool isOwned);

  // Shows or hides the fighting mark. Showing it makes this the role of the list and of the next run.
  void UpdateCombatStatus(bool isCombat);

 private:
  void Unlock();

  const PlanTable::RoleInformation* _roleInformation = nullptr;
  engine::Ref<RoleList> _roleList;
};
