#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

// What the player does, as a device reports it and as a test or a bot injects it. Positions are screen positions.
namespace engine {

// The pointer id of the mouse. Fingers have any other.
inline constexpr int kMousePointer = -1;

struct PointerInput {
  enum class Action { Move, Press, Release };

  Action action = Action::Move;
  Vec2 position{0, 0};
  int pointer = kMousePointer;
};

// Notches turned to the right and upwards, where the mouse is.
struct WheelInput {
  Vec2 notches{0, 0};
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// A held key may be reported down again and again.
struct KeyInput {
  Key key = Key::Back;
  bool isDown = true;
};

// Text that was typed or pasted. While an input method composes, each report replaces the last.
struct TextInput {
  std::string text;
  bool isComposing = false;
};

enum class WindowInput { FocusGained, FocusLost, Paused, Resumed, MouseLeft, Closed };

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, WindowInput>;

}  // namespace engine
