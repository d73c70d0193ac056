#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/widget.h"

namespace engine {

class Toggle;

// Keeps at most one of the toggles that name it on, whether they are live or not.
class ToggleGroup final : public Component {
 public:
  // Whether a tap may turn the chosen toggle off. Code always may.
  bool allowSwitchOff = false;

  void Expose(Fields& fields) override;

 private:
  friend class Toggle;

  Ref<Toggle> _chosen;
};

// A switch that a tap flips, and that shows its checkmark while it is on.
class Toggle final : public Widget {
 public:
  // In a group, the toggle that goes off reports first. A tap on the chosen one, which stays on, reports it again.
  Signal<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);

  void Expose(Fields& fields) override;

 private:
  void OnCreate() override;
  void Operate(const PointerEvent& event) override;
  void ShowCheckmark() const;

  Ref<Graphic> _checkmark;
  Ref<ToggleGroup> _group;
  bool _isOn = false;
};

}  // namespace engine
