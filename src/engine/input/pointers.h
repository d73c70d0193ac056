#pragma once

#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/handlers.h"

namespace engine {

// Turns the presses and movements of the mouse and of each finger into pointer events for the UI nodes under them.
class Pointers {
 public:
  // How far a press moves on the screen before it is a drag.
  static constexpr float kDragThreshold = 8;

  // How long what a press lands on must have been in view, in real seconds. A tap that comes sooner was aimed at what
  // the screen showed before, as when the tap that closes a page is repeated on the page that opens under the finger,
  // and it goes nowhere.
  static constexpr double kSettleSeconds = 0.3;

  // Whether the node and all its ancestors have been in view that long.
  static bool HasSettled(const Node& node);

  // The node that a press at this screen position would go to now, or null.
  static Node* PressTarget(Vec2 position);

  // The widget that was pressed last, until something else is pressed or it is hidden. It gets the keys.
  Node* Selected() const { return _selected.get(); }
  void Select(Node* node);

 private:
  friend class Input;

  // One pointer, from its press to its release.
  struct Gesture {
    PointerEvent event;
    Ref<Node> pressed{};
    Ref<Node> draggable{};
    bool isDrag = false;
  };

  void Play(const PointerInput& input);
  void Press(const PointerInput& input);
  static void Move(Gesture& gesture, Vec2 position);
  static void Release(const Gesture& gesture);
  static void Cancel(const Gesture& gesture);
  static void Scroll(Vec2 position, Vec2 notches);

  void CancelGestures();
  void DropHidden();
  void UpdateHover();
  void ForgetMouse();

  std::vector<Gesture> _gestures;
  Ref<Node> _selected;
  Ref<Node> _hovered;
  std::optional<Vec2> _mouse;  // Empty while it is outside the window.
  bool _hoverIsStale = false;
};

inline Pointers& ThePointers() { return Service<Pointers>(); }

}  // namespace engine
