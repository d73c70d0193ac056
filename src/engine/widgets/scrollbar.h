#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/track.h"
#include "engine/widgets/widget.h"

namespace engine {

// A handle that covers a part of a track and can be dragged along the rest. Disabled, it serves as a progress bar.
class Scrollbar final : public Widget {
 public:
  Signal<float> onValueChanged;

  // Where the handle is and how much of the track it covers, each held between 0 and 1. Show reports no change.
  float Value() const { return _value; }
  float Size() const { return _size; }
  void SetValue(float value);
  void SetSize(float size) { Show(_value, size); }
  void Show(float value, float size);

  void Expose(Fields& fields) override;
  bool Handles(PointerEventType type) const override;

 private:
  void OnCreate() override { Show(_value, _size); }
  void Operate(const PointerEvent& event) override;
  Node* DefaultTarget() const override { return _handle.get(); }
  float HandleStart() const { return _value * (1 - _size); }

  Ref<Node> _handle;
  Track _track;
  float _value = 0;
  float _size = 1;
  float _grip = 0;  // How far along the track the pointer is ahead of the handle's start.
};

}  // namespace engine
