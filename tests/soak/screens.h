#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "playtest/headless_game.h"

// Every screen and window that a player can get to, and how each is left.
namespace soak {

struct Screen {
  std::string_view name;
  std::string_view sign;                               // The path of a node that is shown only with it.
  std::function<void(playtest::HeadlessGame&)> leave;  // One step towards the main menu.
};

std::span<const Screen> AllScreens();

// Leaves screen after screen, by taps alone, up to the page from which a run starts. Throws playtest::Failure when it
// is held up on the way.
void WalkOut(playtest::HeadlessGame& game);

}  // namespace soak
