#pragma once

#include "engine/ports/device.h"

namespace platform {

// A Linux desktop. While the game has no window, the clipboard is one of its own.
class DesktopDevice final : public engine::Device {
 public:
  explicit DesktopDevice(engine::ApplicationFacts installed);

  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;

 private:
  std::string _ownClipboard;
};

}  // namespace platform
