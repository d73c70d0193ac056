#pragma once

#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// The port through which the player's input arrives. A game without one gets only what is pushed into Input.
class InputDevice {
 public:
  virtual ~InputDevice() = default;

  // Appends what has happened since the last call.
  virtual void Poll(std::vector<InputEvent>& events) = 0;

  // Text is reported only between these two. An input method shows its candidates beside the given part of the screen.
  virtual void BeginTextEntry(const Rect& screenArea) = 0;
  virtual void EndTextEntry() = 0;
};

}  // namespace engine
