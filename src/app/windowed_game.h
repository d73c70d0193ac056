#pragma once

#include <chrono>

#include "app/options.h"
#include "engine/loop/engine.h"

namespace app {

// The game as a player has it: in a window, with sound, on the real clock. What keeps it from starting is thrown.
class WindowedGame {
 public:
  explicit WindowedGame(const Options& options);

  void RunFrame() { _engine.RunFrame(); }

  // Quits: the game saves, and may fail.
  void Stop() { _engine.Stop(); }

  // Holds a loop to the display's rate: sleeps, unless showing the frame has waited for the display already.
  void AwaitNextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  engine::Engine _engine;
  Clock::time_point _nextFrame = Clock::now();
};

}  // namespace app
