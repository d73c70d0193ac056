#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/track.h"
#include "engine/widgets/widget.h"

namespace engine {

// A number in a range, shown by a fill and a handle, both optional. With a handle the player can set it; without one it
// is a gauge, and takes no input.
class Slider final : public Widget {
 public:
  Signal<float> onValueChanged;

  // The value is held within the range.
  float Value() const { return _value; }
  void SetValue(float value);
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);

  void Expose(Fields& fields) override;
  bool Handles(PointerEventType type) const override;

 private:
  void OnCreate() override { ShowValue(); }
  void Operate(const PointerEvent& event) override;
  Node* DefaultTarget() const override { return _handle.get(); }
  float Fraction() const;
  void ShowValue() const;

  Ref<Node> _fill;
  Ref<Node> _handle;
  Track _track;
  float _min = 0;
  float _max = 1;
  float _value = 0;
  float _grip = 0;  // How far along the track the pointer is ahead of the handle that it holds.
};

}  // namespace engine
