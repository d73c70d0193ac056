#pragma once

#include <string_view>
#include <utility>

#include "shell/ui/ui_manager.h"

inline constexpr std::string_view kMenuClickSound = "按钮";

// The click of a toggle that turns on. The first time is silent, so that a page makes no sound by selecting its
// defaults.
class SelectionSound {
 public:
  void Play() {
    if (std::exchange(_isPlayBtn, true)) UIManager::PlayAudioClip(kMenuClickSound);
  }

  // Makes the next time the first again.
  void Reset() { _isPlayBtn = false; }

 private:
  bool _isPlayBtn = false;
};
