#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"
#include "engine/ui/image.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"
#include "support/game_test.h"

namespace test {

// The game at its welcome page.
class ShellTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }

  static engine::Node& MakeButton() {
    engine::Node& node = engine::Node::Create("Probe", &Utils::GetCanvas());
    node.Add<engine::Image>();
    return node;
  }

  // The same, once it has been in view long enough to take a tap.
  engine::Node& MakeSettledButton() {
    engine::Node& node = MakeButton();
    Settle();
    return node;
  }

  // An action that notes its mark.
  std::function<void()> Note(std::string mark) {
    return [this, mark] { notes += mark; };
  }

  std::string notes;
};

}  // namespace test
