#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/input/handlers.h"

namespace engine {

// Hands the pointer events of a node to callbacks. The kinds for which it has no entry pass on to the node's ancestors.
class EventTrigger final : public Component, public PointerHandler {
 public:
  using Action = std::function<void(const PointerEvent&)>;

  struct Entry {
    PointerEventType type;
    Callback<const PointerEvent&> callback;
  };

  // Called in this order. A callback may change the list.
  std::vector<Entry> entries;

  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
};

}  // namespace engine
