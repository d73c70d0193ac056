#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "gamedata/tables/hero_rows.h"
#include "menus/common/menu_window.h"

class RoleCheck;

// The role panel: one card for each role, named by its id, and the window "Detail", in which a role is upgraded and
// chosen to fight. From its creation on, the run state has the role that the save has chosen.
class RoleList final : public engine::Component {
 public:
  // The detail window. UpdateAttribute writes the name, the grade, the cost and the bonuses of the role that it shows.
  void OpenDetail(const PlanTable::RoleInformation& roleInformation);
  void CloseDetail();
  void UpdateAttribute();

  // A line for each bonus of a role at one grade; or one of them, which is empty when the role has none there.
  static std::vector<std::string> GetAttributeStrList(const PlanTable::RoleUpgrade& upgrade);
  static std::string BonusLine(const PlanTable::RoleInformation& role, int grade, std::size_t index);

  // Notes which role fights, without telling the cards, the run state or the save.
  void SetThisRole(const PlanTable::RoleInformation& newRole) { _thisCheckRole = &newRole; }

 private:
  static constexpr int kNoRole = -1;

  void OnCreate() override;

  void Upgrade();
  void Fight();
  const PlanTable::RoleUpgrade* NextUpgrade() const;

  std::map<int, engine::Ref<RoleCheck>> _roleChecks;
  const PlanTable::RoleInformation* _thisCheckRole = nullptr;

  MenuWindow _detail;
  const PlanTable::RoleInformation* _detailRole = nullptr;
  int _detailRoleGrade = 0;  // 0 when it is not owned.
  int _newRoleId = kNoRole;  // Whom the fight button would choose.
};
