#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// The controller of a run.
class GameInfo final : public engine::Component {
 public:
  // The name of the prop with the key "1" to "4"; empty for any other.
  static std::string GetPropName(std::string_view childName);
};
