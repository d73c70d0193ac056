#include "engine/input/pointers.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

using enum PointerEventType;

Node* NodeAt(Vec2 position) {
  const Graphic* hit = HitTest(position);
  return hit ? &hit->GetNode() : nullptr;
}

Node* NearestHandler(Node* node, std::initializer_list<PointerEventType> types) {
  for (; node; node = node->Parent()) {
    for (const Component& component : node->Components()) {
      const auto* handler = component.IsLive() ? dynamic_cast<const PointerHandler*>(&component) : nullptr;
      if (handler && std::ranges::any_of(types, [&](auto type) { return handler->Handles(type); })) return node;
    }
  }
  return nullptr;
}

Node* NearestPressable(Node* hit) { return NearestHandler(hit, {Down, Up, Click}); }

void Send(Ref<Node> node, PointerEventType type, PointerEvent event = {}) {
  if (!node) return;
  event.type = type;
  node->Notify([&](Component& component) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    if (handler && handler->Handles(type)) handler->OnPointer(event);
  });
}

}  // namespace

Node* Pointers::PressTarget(Vec2 position) {
  Node* hit = NodeAt(position);
  return hit && HasSettled(*hit) ? NearestPressable(hit) : nullptr;
}

bool Pointers::HasSettled(const Node& node) {
  const double shownBy = RealSeconds() - kSettleSeconds;
  for (const Node* shown = &node; shown; shown = shown->Parent()) {
    if (shown->ShownAt() > shownBy) return false;
  }
  return true;
}

void Pointers::Select(Node* node) {
  if (node == Selected()) return;
  Send(std::exchange(_selected, node), Deselect);
  Send(_selected, PointerEventType::Select);
}

void Pointers::Play(const PointerInput& input) {
  if (input.pointer == kMousePointer) {
    _mouse = input.position;
    _hoverIsStale = true;
  }

  const auto held = std::ranges::find(_gestures, input.pointer, [](const Gesture& g) { return g.event.pointer; });
  if (held != _gestures.end()) {
    // A second press means that the first one's release was lost.
    if (input.action != PointerInput::Action::Press) Move(*held, input.position);
    if (input.action == PointerInput::Action::Move) return;
    input.action == PointerInput::Action::Release ? Release(*held) : Cancel(*held);
    _gestures.erase(held);
  }
  if (input.action == PointerInput::Action::Press) Press(input);
}

// A press on what has not settled is no part of any gesture, and leaves the selection as it is.
void Pointers::Press(const PointerInput& input) {
  Node* hit = NodeAt(input.position);
  if (hit && !HasSettled(*hit)) return;
  Gesture gesture{.event = {.pointer = input.pointer, .position = input.position, .pressPosition = input.position},
                  .pressed = NearestPressable(hit),
                  .draggable = NearestHandler(hit, {BeginDrag, Drag, EndDrag})};

  // A node follows one pointer at a time, so that a second finger cannot end what the first is doing.
  for (const Gesture& other : _gestures) {
    if (other.pressed == gesture.pressed) gesture.pressed = nullptr;
    if (other.draggable == gesture.draggable) gesture.draggable = nullptr;
  }
  _gestures.push_back(gesture);
  Select(NearestHandler(hit, {PointerEventType::Select}));
  Send(gesture.pressed, Down, gesture.event);
}

void Pointers::Move(Gesture& gesture, Vec2 position) {
  PointerEvent& event = gesture.event;
  if (position == event.position) return;
  event.delta = position - std::exchange(event.position, position);
  if (!gesture.draggable) return;

  if (!gesture.isDrag) {
    if (glm::distance(position, event.pressPosition) < kDragThreshold) return;
    gesture.isDrag = true;
    event.dragged = gesture.draggable;
    if (gesture.pressed != gesture.draggable) Send(std::exchange(gesture.pressed, nullptr), Up, event);
    Send(gesture.draggable, BeginDrag, event);
  }
  Send(gesture.draggable, Drag, event);
}

void Pointers::Release(const Gesture& gesture) {
  const PointerEvent& event = gesture.event;
  const Ref<Node> hit = NodeAt(event.position);
  const bool isClick = gesture.pressed && hit && hit->IsWithin(*gesture.pressed);

  Send(gesture.pressed, Up, event);
  if (isClick) Send(NearestHandler(gesture.pressed.get(), {Click}), Click, event);
  if (!gesture.isDrag) return;
  Send(NearestHandler(hit.get(), {Drop}), Drop, event);
  Send(gesture.draggable, EndDrag, event);
}

void Pointers::Cancel(const Gesture& gesture) {
  Send(gesture.pressed, Up, gesture.event);
  if (gesture.isDrag) Send(gesture.draggable, EndDrag, gesture.event);
}

void Pointers::Scroll(Vec2 position, Vec2 notches) {
  Send(NearestHandler(NodeAt(position), {PointerEventType::Scroll}), PointerEventType::Scroll,
       {.position = position, .delta = notches});
}

void Pointers::CancelGestures() {
  for (const Gesture& gesture : std::exchange(_gestures, {})) Cancel(gesture);
  ForgetMouse();
}

// A node that is hidden loses its part in a gesture for good; its components reset themselves in OnDisable.
void Pointers::DropHidden() {
  const auto drop = [](Ref<Node>& node) {
    if (node && !node->IsActive()) node = nullptr;
  };
  for (Gesture& gesture : _gestures) {
    drop(gesture.pressed);
    drop(gesture.draggable);
  }
  drop(_selected);
  drop(_hovered);
}

// Costs a hit test only in the frames in which the mouse did something, and none while its button is held.
void Pointers::UpdateHover() {
  const bool isHeld = std::ranges::any_of(_gestures, [](const Gesture& g) { return g.event.pointer == kMousePointer; });
  if (isHeld || !std::exchange(_hoverIsStale, false)) return;

  Node* hovered = _mouse ? NearestHandler(NodeAt(*_mouse), {Enter, Exit}) : nullptr;
  if (hovered == _hovered.get()) return;
  const PointerEvent event{.position = _mouse.value_or(Vec2(0))};
  Send(std::exchange(_hovered, hovered), Exit, event);
  Send(_hovered, Enter, event);
}

void Pointers::ForgetMouse() {
  _mouse.reset();
  _hoverIsStale = true;
}

}  // namespace engine
