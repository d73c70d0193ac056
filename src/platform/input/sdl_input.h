#pragma once

#include "engine/input/input_device.h"

namespace platform {

// The mouse, fingers, keyboard and window news of SDL. It is the only reader of SDL's event queue, and is made after
// the window.
class SdlInput final : public engine::InputDevice {
 public:
  SdlInput();

  void Poll(std::vector<engine::InputEvent>& events) override;
  void BeginTextEntry(const engine::Rect& screenArea) override;
  void EndTextEntry() override;
};

}  // namespace platform
