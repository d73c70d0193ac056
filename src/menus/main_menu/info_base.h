#pragma once

#include "engine/scene/component.h"

// The main menu's page, two levels under the menu's root. Its children are the two tab bars and one panel for each tab.
// All panels start active, so that each has handed its choices to the run state before a run can start.
class InfoBase final : public engine::Component {
 private:
  void OnEnable() override;
  void OnStart() override;
};
