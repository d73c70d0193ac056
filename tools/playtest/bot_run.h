#pragma once

#include <atomic>
#include <string>

#include "playtest/headless_game.h"

// One whole run that the bot plays, and what came of it.
namespace playtest {

struct RunReport {
  bool isSuccess = false;
  int seconds = 0;  // Survived, without the pauses.
  int waves = 0;
  int grade = 0;
  int kills = 0;
  int gold = 0;  // Picked up, before the hero's bonus.
};

// Plays from the main menu to a result, and back to the menu. A run that will not end throws Failure. With a folder, it
// leaves screenshots there, named by the second of the run.
RunReport PlayRun(HeadlessGame& game, const std::string& shotFolder = {});

std::string ToJson(const RunReport& report, int faults);

// Takes the log while it lives, prints it, and counts the exceptions and missing assets in it. The game logs much else
// at error level that is only information.
class FaultCounter {
 public:
  FaultCounter();
  ~FaultCounter();

  int Count() const { return _count; }

 private:
  std::atomic<int> _count = 0;
};

}  // namespace playtest
