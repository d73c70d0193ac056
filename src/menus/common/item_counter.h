#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

// Keeps the label on its node showing how much the player has of an item.
//
// Template fields: "item", 1 for gold or 10 for synthesis stones.
class ItemCounter final : public engine::Component {
 public:
  void Expose(engine::Fields& fields) override;

 private:
  void LateUpdate(float seconds) override;

  int _item = 0;
  std::optional<std::int64_t> _shown;
};
