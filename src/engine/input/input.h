#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/input/input_event.h"

namespace engine {

// A finger on the screen.
struct Touch {
  int pointer = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // Its movement since the last frame.
};

// The state of the mouse, the fingers and the back key. Each frame begins by playing the new events one by one, so a
// handler sees the state as of its own event, and a press counts even when its release comes in the same frame.
class Input {
 public:
  // Queues an event for the next frame, just as if the device had reported it.
  void Push(const InputEvent& event);

  // The touches are in the order in which they began. The pointer is the first touch, or else the mouse.
  Vec2 MousePosition() const { return _mousePosition; }
  const std::vector<Touch>& Touches() const { return _touches; }
  Vec2 PointerPosition() const { return _touches.empty() ? _mousePosition : _touches.front().position; }

  // True in every frame during which the back key was down.
  bool IsBackHeld() const { return _backHeld || _backPressed; }

  // The loop's share.
  void BeginFrame();

 private:
  void Play(const PointerInput& input);
  void Play(const WheelInput& input) const;
  void Play(const KeyInput& input);
  void Play(const TextInput& input) const;
  void Play(WindowInput input);
  void LetGo();

  std::vector<InputEvent> _queue;
  Vec2 _mousePosition{0, 0};
  std::vector<Touch> _touches;
  bool _backHeld = false;
  bool _backPressed = false;  // In this frame.
  bool _paused = false;
};

inline Input& TheInput() { return Service<Input>(); }

}  // namespace engine
