#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/widget.h"

namespace engine {

// Reports a press that is released on it.
class Button final : public Widget {
 public:
  Signal<> onClick;

 private:
  void Operate(const PointerEvent& event) override {
    if (event.type == PointerEventType::Click) onClick.Emit();
  }
};

}  // namespace engine
