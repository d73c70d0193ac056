#pragma once

#include "engine/core/object.h"
#include "engine/input/input_event.h"
#include "engine/scene/node.h"

// The interfaces that a component implements to hear of the player's input.
namespace engine {

// A press goes to the nearest node, from the one that was hit upwards, that handles any of Down, Up and Click, and a
// drag to the nearest that handles any of BeginDrag, Drag and EndDrag. A drag of another node than the pressed one ends
// the press without a click. Drop goes to what lies under the pointer when a drag is released. Enter and Exit follow
// the mouse, and Select and Deselect the last press.
enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll, Enter, Exit, Select, Deselect };

// Positions and distances are the screen's.
struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  int pointer = kMousePointer;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};     // The movement since the pointer's last report; for Scroll, the wheel's notches.
  Ref<Node> dragged{};  // From BeginDrag on.
};

// Only live components are asked and told.
class PointerHandler {
 public:
  virtual bool Handles(PointerEventType type) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;

 protected:
  ~PointerHandler() = default;
};

// Keys and text go to the selected node.
class KeyboardHandler {
 public:
  virtual void OnKey(Key key) = 0;
  virtual void OnText(const TextInput& input) = 0;

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace engine
