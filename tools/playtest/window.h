#pragma once

#include <string>

#include "playtest/headless_game.h"

// The benchmark of the real window, on the real clock: the start, a while in the main menu, and the first seconds of a
// run. It drives the same app::WindowedGame as the program `talvik`.
namespace playtest {

// Processor time is in per cent of one core.
struct WindowStretch {
  double framesPerSecond = 0;
  double worstMs = 0;   // The longest frame, without the sleep that follows it.
  double gameCpu = 0;   // The main thread, up to the finished draw lists.
  double otherCpu = 0;  // The rest of the process: the graphics driver, which may be a rasteriser, and the sound.
};

struct WindowReport {
  std::string Json() const;

  double startMs = 0;  // From the start of the process until the welcome page has been shown.
  int refreshRate = 0;
  WindowStretch menu;
  WindowStretch run;
};

// Each stretch lasts so many seconds. Of the setup, the size is not used.
WindowReport MeasureWindow(Setup setup, double seconds);

}  // namespace playtest
