/*
 * Plays the queued input events once per frame and passes each on by its kind: pointers and the
 * wheel to ThePointers(), keys and text to the selected node, window changes to the scene or the
 * application. The mouse position, the touches and the back key are brought up to date before an
 * event's handlers run, so these can read them.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_device.h"
#include "engine/input/pointers.h"
#include "engine/loop/application.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class Callback>
void NotifySelected(Callback callback) {
  // Asked anew for each event, so once a handler moves the selection, the rest of the frame's keys
  // go to the new node.
  const Node* selected = ThePointers().Selected();
  if (!selected) return;
  selected->Notify([&](Component& component) {
    if (auto* handler = dynamic_cast<KeyboardHandler*>(&component)) callback(*handler);
  });
}

}  // namespace

void Input::Push(const InputEvent& event) { _queue.push_back(event); }

void Input::BeginFrame() {
  _backPressed = false;
  for (Touch& touch : _touches) touch.delta = {0, 0};
  if (auto* device = FindService<InputDevice>()) device->Poll(_queue);

  ThePointers().DropHidden();
  ThePointers().LandWaiting();
  // The queue is emptied before the first event plays, so what a handler pushes meanwhile waits
  // for the next frame and cannot disturb this loop.
  for (const InputEvent& event : std::exchange(_queue, {})) {
    std::visit([this](const auto& input) { Play(input); }, event);
  }
  ThePointers().UpdateHover();
}

void Input::Play(const PointerInput& input) {
  const auto isThisTouch = [&](const Touch& touch) { return touch.pointer == input.pointer; };
  if (input.pointer == kMousePointer) {
    _mousePosition = input.position;
  } else if (const auto touch = std::ranges::find_if(_touches, isThisTouch); touch != _touches.end()) {
    // Adds up over the frame: moves from x = 10 to 14 and then to 20 leave a delta of 4 + 6 = 10.
    touch->delta += input.position - std::exchange(touch->position, input.position);
  } else if (input.action == PointerInput::Action::Press) {
    _touches.push_back({.pointer = input.pointer, .position = input.position});
  }
  ThePointers().Play(input);
  // Only now, so that the handlers of the release still find the touch in the list.
  if (input.action == PointerInput::Action::Release) std::erase_if(_touches, isThisTouch);
}

void Input::Play(const WheelInput& input) const { ThePointers().Scroll(_mousePosition, input.notches); }

void Input::Play(const KeyInput& input) {
  if (input.key == Key::Back) {
    _backHeld = input.isDown;
    _backPressed |= input.isDown;
  }
  if (input.isDown) NotifySelected([&](KeyboardHandler& handler) { handler.OnKey(input.key); });
}

void Input::Play(const TextInput& input) const {
  NotifySelected([&](KeyboardHandler& handler) { handler.OnText(input); });
}

void Input::Play(WindowInput input) {
  switch (input) {
    case WindowInput::FocusLost:
      // Comes first, so gestures have ended by the time components hear of the lost focus.
      LetGo();
      [[fallthrough]];
    case WindowInput::FocusGained:
      TheScene().Broadcast([=](Component& component) { component.OnFocus(input == WindowInput::FocusGained); });
      break;
    case WindowInput::Paused:
      LetGo();
      [[fallthrough]];
    case WindowInput::Resumed:
      // A window is also "restored" from being maximised.
      if (const bool paused = input == WindowInput::Paused; std::exchange(_paused, paused) != paused) {
        TheScene().Broadcast([=](Component& component) { component.OnPause(paused); });
      }
      break;
    case WindowInput::MouseLeft:
      ThePointers().ForgetMouse();
      break;
    case WindowInput::Closed:
      App().Quit();
      break;
  }
}

// The releases will go to another window, so whatever is held counts as released now.
void Input::LetGo() {
  // Held nodes get Up and EndDrag, but no Click or Drop.
  ThePointers().CancelGestures();
  _touches.clear();
  _backHeld = false;
}

}  // namespace engine
