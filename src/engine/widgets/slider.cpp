/*
 * Holds a number within a range and shows it by placing a handle and a fill. Input and code both
 * come through SetValue, which clamps, redraws and then emits if the value changed.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::SetValue(float value) {
  value = std::max(_min, std::min(value, _max));
  const bool changed = std::exchange(_value, value) != value;
  // Redrawn even for an unchanged value, because SetRange may have moved the ends around it.
  ShowValue();
  if (changed) onValueChanged.Emit(value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::Expose(Fields& fields) {
  Widget::Expose(fields);
  fields("fill", _fill);
  fields("handle", _handle);
  fields("direction", _track.direction, Track::kDirectionNames);
  fields("min", _min);
  fields("max", _max);
  fields("value", _value);
}

bool Slider::Handles(PointerEventType type) const {
  return _handle && (Widget::Handles(type) || type == PointerEventType::Drag);
}

void Slider::Operate(const PointerEvent& event) {
  if (event.type != PointerEventType::Down && event.type != PointerEventType::Drag) return;
  const float pointed = _track.FractionAt(*_handle, event.position);
  if (event.type == PointerEventType::Down) {
    const bool onHandle = _handle->GetRect().Bounds().Contains(ScreenToLocal(*_handle, event.position));
    _grip = onHandle ? pointed - Fraction() : 0;
    // Taking the handle changes nothing yet, and the grip keeps later drags from making it jump. A
    // press beside it goes on and brings the handle to the pointer.
    if (onHandle) return;
  }
  SetValue(Lerp(_min, _max, pointed - _grip));
}

// An empty or reversed range counts as its start, which also avoids dividing by zero.
float Slider::Fraction() const { return _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0; }

void Slider::ShowValue() const {
  const float fraction = Fraction();
  if (_handle) _track.Place(*_handle, fraction, fraction);
  if (!_fill) return;
  if (auto* image = _fill->Find<Image>(); image && image->mode == Image::Mode::Filled) {
    image->fillAmount = fraction;
  } else {
    _track.Place(*_fill, 0, fraction);
  }
}

}  // namespace engine
