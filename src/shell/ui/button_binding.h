#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"

// The one action of a bound button, and the sound and punch that come before it. Utils::Btn and Extend::Btn put one on
// the node and bind it; binding again replaces the action.
class ButtonBinding final : public engine::Component {
 public:
  // Plain: the node's own click sound, then a punch that ends at scale 1. Punched: the pooled click sound, then a punch
  // that ends at the node's own scale. Immediate: the pooled click sound, and no punch.
  enum class Style { Plain, Punched, Immediate };

  void Bind(engine::Owner owner, std::function<void()> action, Style style);

  // The button stays on the node until the frame ends; a binding made meanwhile must not take it up again.
  void Unset();

 private:
  void Click();
  void PlayOwnSound() const;
  void Punch();
  void Recover();
  void EnableIfReady() const;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Button> _unsetButton;
  engine::Callback<> _action;
  Style _style = Style::Plain;
  engine::Vec3 _restScale{1, 1, 1};
  bool _isPunching = false;
};
