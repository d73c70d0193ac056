/*
 * Turns SDL's events into the engine's input events. Poll empties the queue and passes each event
 * through Translate, which picks a converter by type; an event that has no counterpart gives
 * nothing and is dropped. Positions become fractions of the window first and then screen units
 * counted from the bottom. Text entry is off until BeginTextEntry, and pasting depends on it being
 * on.
 */
#include "platform/input/sdl_input.h"

#include <limits>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/core/owned.h"
#include "engine/draw/screen.h"

namespace platform {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;
using engine::WindowInput;
using Action = engine::PointerInput::Action;

// Without a window, such as when an event's window is gone, the engine's screen size stands in.
// Neither side is less than 1, so callers can divide by it.
Vec2 SizeOf(SDL_Window* window) {
  glm::ivec2 size(engine::Screen::Size());
  if (window) SDL_GetWindowSize(window, &size.x, &size.y);
  return glm::max(Vec2(size), 1.f);
}

// SDL measures from the top.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * engine::Screen::Size(); }

// Fingers are reported as such, so the mouse events that SDL makes of them are dropped, and the other way round.
template <class MouseEvent>
std::optional<InputEvent> FromMouse(Action action, const MouseEvent& mouse) {
  if (mouse.which == SDL_TOUCH_MOUSEID) return {};
  // In a window of 640 by 360, a mouse at (320, 90) is at the fraction (0.5, 0.25), which ToScreen
  // turns into half the screen's width and three quarters of its height.
  return engine::PointerInput{action, ToScreen(Vec2(mouse.x, mouse.y) / SizeOf(SDL_GetWindowFromID(mouse.windowID)))};
}

std::optional<InputEvent> FromFinger(Action action, const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return {};
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the number fits an int and is not
  // negative.
  const auto pointer = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
  // SDL gives finger positions as fractions of the window already, so no division by its size is
  // needed.
  return engine::PointerInput{action, ToScreen({finger.x, finger.y}), pointer};
}

// Takes over a text that SDL has allocated.
engine::TextInput TakeText(char* text, bool isComposing) {
  // Takes ownership before the text is copied, so SDL's memory is freed even if the copying
  // throws. A null text becomes an empty one.
  const engine::Owned<char, SDL_free> owned(text);
  return {text ? text : "", isComposing};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
                                                   {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                   {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                   {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                   {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};

  const bool isDown = event.type == SDL_KEYDOWN;
  const SDL_Keysym& pressed = event.keysym;
  const bool isPaste = (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) ||
                       (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT));
  // A paste arrives as finished text, just like typing. While text entry is off, the keys fall
  // through to the table, which has neither of them, and nothing is sent.
  if (isDown && isPaste && SDL_IsTextInputActive()) return TakeText(SDL_GetClipboardText(), false);
  for (const auto& [code, key] : kKeys) {
    // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is passed on as another press.
    if (code == pressed.sym) return engine::KeyInput{key, isDown};
  }
  return {};
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowInput::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowInput::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowInput::Paused;
    case SDL_WINDOWEVENT_RESTORED:
    // Maximizing a window that was not minimized also gives Resumed, so one can come without a
    // Paused before it.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowInput::Resumed;
    case SDL_WINDOWEVENT_LEAVE:
      return WindowInput::MouseLeft;
    default:
      return {};
  }
}

std::optional<InputEvent> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return FromMouse(Action::Move, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return FromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release, event.button);
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a step that touchpads and fine wheels report.
      return engine::WheelInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
      return FromFinger(Action::Press, event.tfinger);
    case SDL_FINGERMOTION:
      return FromFinger(Action::Move, event.tfinger);
    case SDL_FINGERUP:
      return FromFinger(Action::Release, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return engine::TextInput{event.text.text};
    case SDL_TEXTEDITING:
      return engine::TextInput{event.edit.text, true};
    case SDL_TEXTEDITING_EXT:
      // Unlike the two events above, this one carries a text that the receiver must free, so it
      // goes through TakeText.
      return TakeText(event.editExt.text, true);
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return WindowInput::Closed;
    default:
      return {};
  }
}

}  // namespace

SdlInput::SdlInput() {
  // Lets SDL send a long composition whole, as SDL_TEXTEDITING_EXT, where the plain event has only
  // a small fixed buffer.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL starts with text entry on, which would let an input method swallow keys all through the game.
  SDL_StopTextInput();
}

// Events are added behind those already in the vector, in the order of SDL's queue.
void SdlInput::Poll(std::vector<InputEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
}

void SdlInput::BeginTextEntry(const engine::Rect& screenArea) {
  // Window units to a screen unit. With a window of 640 by 360 and a screen of 1280 by 720 it is
  // 0.5, so an area whose top is at 700 starts (720 - 700) * 0.5 = 10 below the window's top edge.
  const Vec2 scale = SizeOf(SDL_GetKeyboardFocus()) / engine::Screen::Size();
  const glm::ivec2 corner(Vec2(screenArea.min.x, engine::Screen::Size().y - screenArea.max.y) * scale);
  const glm::ivec2 size(screenArea.Size() * scale);
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  SDL_StartTextInput();
  // Tells the input method where the text is, so that it can place its list of candidates beside
  // it.
  SDL_SetTextInputRect(&area);
}

void SdlInput::EndTextEntry() { SDL_StopTextInput(); }

}  // namespace platform
