#pragma once

#include <map>
#include <string>

#include "engine/input/input_event.h"
#include "playtest/headless_game.h"
#include "soak.h"

namespace soak {

// Plays without any sense, with the mouse, two fingers and the keys, on a device whose frames come unevenly. It is
// often quicker than any animation, and leaves a finger down while it uses another.
//
// It would take it hours to hit the controls by chance, or to win a run. So it mostly aims at controls, the less tried
// the likelier, and now and then a run is given a push towards a fight, a level-up or an end.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : _dice(seed) {}

  // One thing done, and the frames up to the next. The game may have quit afterwards.
  void Act(playtest::HeadlessGame& game);

  // Lifts every finger and key.
  void LetGo();

  int TapsAndDrags() const { return _tapsAndDrags; }
  int ControlsTried() const { return static_cast<int>(_tries.size()); }

 private:
  void TapOrDrag(playtest::HeadlessGame& game);
  void UseKeys();
  void Disturb(playtest::HeadlessGame& game);
  void PushRun(playtest::HeadlessGame& game);
  void RunFrames(playtest::HeadlessGame& game, int count);

  engine::Vec2 Aim();
  engine::Vec2 Anywhere();

  Dice _dice;
  std::map<int, engine::Vec2> _held;  // Where each pointer is that was left down.
  std::map<std::string, int> _tries;  // By the control's path.
  int _tapsAndDrags = 0;
};

}  // namespace soak
