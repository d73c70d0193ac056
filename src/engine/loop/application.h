#pragma once

#include <atomic>
#include <string>

#include "engine/core/service.h"

namespace engine {

// What the game asks of the program that runs it.
struct Application {
  // Ends the game after this frame. Safe from any thread.
  void Quit() { quitRequested = true; }

  // The same, for a game that cannot go on: the program prints the reason and exits with an error.
  void Fail(std::string reason) {
    failure = std::move(reason);
    Quit();
  }

  std::atomic<bool> quitRequested = false;
  std::string failure;

  // Wishes that the display follows. Without vertical sync the loop sleeps to the display's rate.
  bool verticalSync = true;
  bool keepScreenAwake = false;
};

inline Application& App() { return Service<Application>(); }

}  // namespace engine
