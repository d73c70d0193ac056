#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "menus/common/selection_sound.h"

// A tab of the main menu. While its toggle is on it shows its panel: the node of its own name beside its tab bar. A tab
// that the game has no page for is locked.
class OptionInfo final : public engine::Component {
 public:
  static constexpr std::string_view kFirstTab = "Role";

 private:
  void OnCreate() override;

  SelectionSound _sound;
};
