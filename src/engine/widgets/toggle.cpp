#include "engine/widgets/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

void ToggleGroup::Expose(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

void Toggle::SetOn(bool on) {
  if (std::exchange(_isOn, on) == on) return;
  ShowCheckmark();
  if (on && _group) {
    const Ref<Toggle> previous = std::exchange(_group->_chosen, this);
    if (previous && previous.get() != this) previous->SetOn(false);
  }
  // A listener of the previous toggle may have chosen yet another.
  if (_isOn == on) onValueChanged.Emit(on);
}

void Toggle::Expose(Fields& fields) {
  Widget::Expose(fields);
  fields("on", _isOn);
  fields("checkmark", _checkmark);
  fields("group", _group);
}

void Toggle::OnCreate() {
  if (_isOn && _group) {
    // The copy of a chosen toggle starts off.
    Ref<Toggle>& chosen = _group->_chosen;
    _isOn = !chosen || chosen.get() == this || !chosen->IsOn();
    if (_isOn) chosen = this;
  }
  ShowCheckmark();
}

void Toggle::Operate(const PointerEvent& event) {
  if (event.type != PointerEventType::Click) return;
  if (_isOn && _group && !_group->allowSwitchOff) {
    onValueChanged.Emit(true);
  } else {
    SetOn(!_isOn);
  }
}

// The checkmark's node is left alone: screens hide it for reasons of their own.
void Toggle::ShowCheckmark() const {
  if (_checkmark) _checkmark->SetEnabled(_isOn);
}

}  // namespace engine
