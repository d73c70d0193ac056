/*
 * Keeps a value and a handle size, and turns presses and drags on the track into new values. Both
 * reach the handle through Show; SetValue adds the signal, when the clamped value differs.
 */
#include "engine/widgets/scrollbar.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {

void Scrollbar::SetValue(float value) {
  const float before = _value;
  Show(value, _size);
  if (_value != before) onValueChanged.Emit(_value);
}

void Scrollbar::Show(float value, float size) {
  _value = Clamp01(value);
  _size = Clamp01(size);
  if (_handle) _track.Place(*_handle, HandleStart(), HandleStart() + _size);
}

void Scrollbar::Expose(Fields& fields) {
  Widget::Expose(fields);
  fields("handle", _handle);
  fields("direction", _track.direction, Track::kDirectionNames);
  fields("value", _value);
  fields("size", _size);
}

bool Scrollbar::Handles(PointerEventType type) const {
  return _handle && (Widget::Handles(type) || type == PointerEventType::Drag);
}

void Scrollbar::Operate(const PointerEvent& event) {
  if (event.type != PointerEventType::Down && event.type != PointerEventType::Drag) return;
  const float pointed = _track.FractionAt(*_handle, event.position);
  if (event.type == PointerEventType::Down) {
    // A press beside the handle takes it by its middle.
    _grip = pointed - HandleStart();
    if (_grip < 0 || _grip > _size) _grip = _size / 2;
  }
  // The start has only the uncovered part to move in: with size 0.2, a start at 0.4 gives 0.4 /
  // 0.8 = 0.5. A handle that fills the track would divide by zero.
  if (_size < 1) SetValue((pointed - _grip) / (1 - _size));
}

}  // namespace engine
