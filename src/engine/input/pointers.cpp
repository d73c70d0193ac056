#include "engine/input/pointers.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

using enum PointerEventType;

constexpr std::size_t kMostUncovered = 64;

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

bool Pointers::IsSettled(Vec2 position) {
  const Pointers& pointers = ThePointers();
  Node* hit = NodeAt(position);
  const double now = RealSeconds();
  return pointers.IsUnchangedSince(hit, position, now - kSettleSeconds) &&
         (!pointers.ContinuesRun(now) || pointers.IsUnchangedSince(hit, position, pointers._runBeganAt));
}

Node* Pointers::PressTarget(Vec2 position) { return IsSettled(position) ? PressableAt(position) : nullptr; }

Node* Pointers::PressableAt(Vec2 position) { return NearestPressable(NodeAt(position)); }

void Pointers::NoteUncovered(Rect box, Node& gone) {
  ForgetOldUncovered();
  const Uncovered noted{.box = box, .target = NearestPressable(&gone), .at = RealSeconds(), .frame = Time().frame};
  // A page that goes takes many graphics along, most of them within its backdrop.
  const auto sameFrame = [&](const Uncovered& u) { return u.frame == noted.frame; };
  if (std::ranges::any_of(_uncovered, [&](const Uncovered& u) { return sameFrame(u) && u.Covers(noted); })) return;
  std::erase_if(_uncovered, [&](const Uncovered& u) { return noted.Covers(u); });
  // However long a run of taps goes on, the list stays short; the oldest entry matters least.
  if (_uncovered.size() >= kMostUncovered) _uncovered.erase(_uncovered.begin());
  _uncovered.push_back(noted);
}

// Whether a press that this one would stop is stopped by it anyway. Time is left to the caller.
bool Pointers::Uncovered::Covers(const Uncovered& other) const {
  const bool within = box.Contains(other.box.min) && box.Contains(other.box.max);
  return within && (!target || target == other.target);
}

bool Pointers::IsUnchangedSince(Node* hit, Vec2 position, double since) const {
  for (const Node* shown = hit; shown; shown = shown->Parent()) {
    if (shown->ShownAt() >= since) return false;
  }
  if (_uncovered.empty()) return true;
  const Node* target = NearestPressable(hit);
  return std::ranges::none_of(_uncovered, [&](const Uncovered& u) {
    return u.at >= since && u.box.Contains(position) && (!target || u.target.get() != target);
  });
}

// What went before the settle time matters only to a run of taps that began before it.
void Pointers::ForgetOldUncovered() {
  if (_uncovered.empty()) return;
  const double now = RealSeconds();
  const double needed = ContinuesRun(now) ? std::min(_runBeganAt, now - kSettleSeconds) : now - kSettleSeconds;
  std::erase_if(_uncovered, [needed](const Uncovered& u) { return u.at < needed; });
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

// Every press counts towards a run of taps, also one that goes nowhere.
void Pointers::Press(const PointerInput& input) {
  const bool isSettled = IsSettled(input.position);
  const double now = RealSeconds();
  if (!ContinuesRun(now)) _runBeganAt = now;
  _lastPressAt = now;
  _gestures.push_back({.event = {.pointer = input.pointer, .position = input.position, .pressPosition = input.position},
                       .aimedAt = NodeAt(input.position),
                       .isWaiting = true,
                       .pressedAt = now});
  if (isSettled) Land(_gestures.back());
}

// The press takes effect at its own spot, and a drag that the finger has begun meanwhile follows. One that lands late
// presses only what it drags.
void Pointers::Land(Gesture& gesture) {
  Node* hit = NodeAt(gesture.event.pressPosition);
  gesture.isWaiting = false;
  gesture.pressed = NearestPressable(hit);
  gesture.draggable = NearestHandler(hit, {BeginDrag, Drag, EndDrag});
  if (gesture.isLate && gesture.pressed != gesture.draggable) gesture.pressed = nullptr;

  // A node follows one pointer at a time, so that a second finger cannot end what the first is doing.
  for (const Gesture& other : _gestures) {
    if (&other == &gesture) continue;
    if (other.pressed == gesture.pressed) gesture.pressed = nullptr;
    if (other.draggable == gesture.draggable) gesture.draggable = nullptr;
  }
  if (!gesture.isLate) Select(NearestHandler(hit, {PointerEventType::Select}));
  Send(gesture.pressed, Down, gesture.event);
  FollowDrag(gesture);
}

// Whether a waiting press may take effect now. A tap, pressed and released before, never does. This is asked in every
// frame, so a change at the spot is seen while what came or went is still on record.
bool Pointers::MayLandLate(Gesture& gesture) const {
  const double now = RealSeconds();
  const PointerEvent& event = gesture.event;
  Node* hit = NodeAt(event.pressPosition);
  gesture.isAstray = gesture.isAstray || hit != gesture.aimedAt.get() ||
                     !IsUnchangedSince(hit, event.pressPosition, gesture.pressedAt);
  if (gesture.isAstray || !IsUnchangedSince(hit, event.pressPosition, now - kSettleSeconds)) return false;
  return now - gesture.pressedAt > kSettleSeconds ||
         glm::distance(event.position, event.pressPosition) >= kDragThreshold;
}

void Pointers::LandWaiting() {
  ForgetOldUncovered();
  for (Gesture& gesture : _gestures) {
    if (gesture.isWaiting && MayLandLate(gesture)) LandLate(gesture);
  }
}

// A drag that begins now covers the whole way that the finger has come.
void Pointers::LandLate(Gesture& gesture) {
  gesture.event.delta = gesture.event.position - gesture.event.pressPosition;
  gesture.isLate = true;
  Land(gesture);
}

void Pointers::Move(Gesture& gesture, Vec2 position) {
  PointerEvent& event = gesture.event;
  if (position == event.position) return;
  event.delta = position - std::exchange(event.position, position);
  if (!gesture.isWaiting) return FollowDrag(gesture);
  if (MayLandLate(gesture)) LandLate(gesture);
}

void Pointers::FollowDrag(Gesture& gesture) {
  PointerEvent& event = gesture.event;
  if (!gesture.draggable) return;
  if (!gesture.isDrag) {
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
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
  const bool isClick = !gesture.isLate && gesture.pressed && hit && hit->IsWithin(*gesture.pressed);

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
