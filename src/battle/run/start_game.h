#pragma once

#include "engine/scene/component.h"
#include "foundation/task_helper.h"

// The main menu's start button. A tap sets up a run of the chosen level with the chosen role, and closes the menu.
class StartGame final : public engine::Component {
 private:
  void OnCreate() override;
  void StartRun();

  TaskHelper::GameTaskCell _audioClearCell;  // Counts the sounds' limits down, from the first run on.
};
