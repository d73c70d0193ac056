/*
 * Turns drag, wheel and scrollbar input into positions of the content node, one axis at a time,
 * and keeps the content moving between inputs. Pointer events set a grip or the way left for the
 * wheel; a drag moves the content at once, while LateUpdate either measures the drag's speed or
 * runs Coast. Moves go through MoveTo, against limits that Range works out anew from the current
 * sizes. LateUpdate ends by comparing position and range with those last reported, and only a
 * difference updates the scrollbars and emits the signal.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

// Rates are per second: so much of what is left goes, continuously.
constexpr float kFrictionRate = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 16;
constexpr float kVelocityRate = 20;

constexpr float kWheelStep = 90;     // Units per notch.
constexpr float kRestingSpeed = 5;   // Units per second.
constexpr float kRestingGap = 0.1f;  // Units.
constexpr float kPullEase = 0.55f;   // How much of the pointer's way the content follows just past an end.
constexpr float kShortestHandle = 0.08f;

// The share that remains after this time. Shares multiply, so two short frames leave as much as
// one long one: at rate 16, a sixtieth of a second leaves about 0.77.
float Left(float rate, float seconds) { return std::exp(-rate * seconds); }

// How far content stands past its end when it is pulled so far: never by more than the viewport's length.
float Stretch(float pulled, float viewLength) {
  // In a viewport of 400, a pull of 100 gives 55 / (1 + 55 / 400), about 48.
  return pulled * kPullEase / (1 + std::abs(pulled) * kPullEase / std::max(viewLength, 1.f));
}

// The inverse of Stretch: about 48 in a viewport of 400 gives 100 again. The divisor nears zero as
// the stretch nears the viewport's length, so it is held at kLeastSlack or more.
float PullOf(float stretch, float viewLength) {
  constexpr float kLeastSlack = 0.01f;
  return stretch / kPullEase / std::max(1 - std::abs(stretch) / std::max(viewLength, 1.f), kLeastSlack);
}

}  // namespace

using enum PointerEventType;

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 normalized{0, 0};
  for (const int axis : {0, 1}) {
    // Counted down from the maximum, because content at its greatest position shows its left or
    // bottom end. In a range of -600 to 0, position -150 gives 150 / 600 = 0.25.
    const float scrolled = range.max[axis] - Position()[axis];
    const float length = range.Size()[axis];
    // With no length to divide by, the answer is 1 or 0 by the side on which the content stands.
    normalized[axis] = length > 0 ? scrolled / length : static_cast<float>(scrolled > 0);
  }
  return normalized;
}

void ScrollView::Expose(Fields& fields) {
  fields("content", _content);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("elastic", elastic);
  fields("horizontalScrollbar", _scrollbars[0]);
  fields("verticalScrollbar", _scrollbars[1]);
}

bool ScrollView::Handles(PointerEventType type) const {
  return _content && (type == Down || type == BeginDrag || type == Drag || type == EndDrag || type == Scroll);
}

void ScrollView::OnPointer(const PointerEvent& event) {
  // A press alone stops a glide or a wheel's travel, even if no drag follows.
  if (event.type == Down || event.type == BeginDrag) velocity = _wheelLeft = {0, 0};
  if (event.type == BeginDrag) {
    const Rect range = Range();
    const Vec2 within = glm::clamp(Position(), range.min, range.max);
    const Vec2 past = Position() - within;
    const Vec2 view = Viewport().Size();
    // Content caught while it is still past an end shows a stretch, not a pull. Turning it back
    // into the pull keeps it from jumping when Pull applies Stretch again.
    const Vec2 pulled{PullOf(past.x, view.x), PullOf(past.y, view.y)};
    // Taken from where the pointer was before this event's delta, so that the first Pull makes up
    // for that movement too.
    _grip = within + pulled - ScreenToLocal(Viewport().GetNode(), event.position - event.delta);
  }
  if (event.type == Drag && _grip) Pull(event.position);
  if (event.type == EndDrag) _grip.reset();
  if (event.type == Scroll && !_grip) Turn(event.delta);
}

void ScrollView::OnCreate() {
  for (const int axis : {0, 1}) {
    if (!_scrollbars[axis]) continue;
    // The bar is later updated through Show, which emits nothing, so bar and content do not keep
    // setting each other.
    _scrollbars[axis]->onValueChanged.Connect(this, [this, axis](float value) { SetNormalized(axis, value); });
  }
}

void ScrollView::OnDisable() {
  // A grip left over would keep Coast from running after the view is enabled again.
  _grip.reset();
  velocity = _wheelLeft = {0, 0};
}

void ScrollView::LateUpdate(float seconds) {
  // The drag's speed is divided by seconds, so a frame without length is skipped.
  if (!_content || seconds <= 0) return;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    if (_grip) {
      const float speed = (Position() - _lastPosition)[axis] / seconds;
      // Smooths the speed over several frames, so that the glide after release does not hang on
      // the last one. At 60 frames a second about 0.72 of the old velocity stays.
      velocity[axis] = Lerp(speed, velocity[axis], Left(kVelocityRate, seconds));
    } else {
      Coast(axis, seconds);
    }
  }
  // Kept up without a drag too, so that the first frame of a drag does not count older movement.
  _lastPosition = Position();

  const Geometry geometry{Position(), Range()};
  // Stored before the signal goes out, so a listener that moves the content is noticed in the next
  // frame. The first frame reports in any case, as _reported is still empty.
  if (std::exchange(_reported, geometry) == geometry) return;
  ShowScrollbar(0);
  ShowScrollbar(1);
  onValueChanged.Emit(NormalizedPosition());
}

// The local positions at which the content may rest.
Rect ScrollView::Range() const {
  const Rect& view = Viewport().Bounds();
  // Never less than the viewport, which keeps min from passing max. A viewport from 0 to 400 with
  // content of 1000 and pivot 1 gives 400 to 1000; content of 100 gives 400 for both.
  const Vec2 size = glm::max(Content().Size(), view.Size());
  const Vec2 max = view.min + size * Content().Pivot();
  return {max - (size - view.Size()), max};
}

void ScrollView::MoveTo(int axis, float position) const {
  if (!std::isfinite(position)) return;  // The content would never come back from there.
  Vec3 moved = _content->LocalPosition();
  if (std::exchange(moved[axis], position) != position) _content->SetLocalPosition(moved);
}

void ScrollView::SetNormalized(int axis, float position) {
  const Rect range = Range();
  // The reverse of NormalizedPosition. Values outside 0 to 1 are not clamped here and put the
  // content past an end.
  MoveTo(axis, range.max[axis] - position * range.Size()[axis]);
  velocity[axis] = _wheelLeft[axis] = 0;
}

void ScrollView::Pull(Vec2 screenPosition) {
  const Rect range = Range();
  const Vec2 wanted = ScreenToLocal(Viewport().GetNode(), screenPosition) + *_grip;
  const Vec2 within = glm::clamp(wanted, range.min, range.max);
  for (const int axis : {0, 1}) {
    const float stretch = elastic ? Stretch((wanted - within)[axis], Viewport().Size()[axis]) : 0;
    if (Scrolls(axis)) MoveTo(axis, within[axis] + stretch);
  }
}

void ScrollView::Turn(Vec2 notches) {
  // Most wheels turn one way only, so a list that runs sideways takes that way too.
  if (!vertical) notches = {notches.x - notches.y, 0};
  const Rect range = Range();
  // Adds to what earlier notches have left, then cuts the target at the ends: in a range of 400 to
  // 1000, one notch at 450 aims at 360, is held to 400 and leaves -50.
  _wheelLeft = glm::clamp(Position() + _wheelLeft - notches * kWheelStep, range.min, range.max) - Position();
}

void ScrollView::Coast(int axis, float seconds) {
  const Rect range = Range();
  const auto confine = [&](float position) { return std::clamp(position, range.min[axis], range.max[axis]); };
  float position = Position()[axis];
  float& speed = velocity[axis];

  if (float& way = _wheelLeft[axis]; way != 0) {
    // The last bit is taken whole, since a share of the rest would never finish it.
    const float step = std::abs(way) < kRestingGap ? way : way * (1 - Left(kWheelRate, seconds));
    way -= step;
    // The range may have shrunk since Turn set the target.
    position = confine(position + step);
    speed = way == 0 ? 0 : step / seconds;
  } else if (const float end = confine(position); position != end && elastic) {
    // A critically damped spring, solved exactly so that a long frame cannot make it swing.
    const float past = position - end;
    const float push = (speed + kSpringRate * past) * seconds;
    position = end + (past + push) * Left(kSpringRate, seconds);
    speed = (speed - kSpringRate * push) * Left(kSpringRate, seconds);
    // Both must be small: content that passes the end at speed has not come to rest.
    if (std::abs(position - end) < kRestingGap && std::abs(speed) < kRestingSpeed) {
      position = end;
      speed = 0;
    }
  } else {
    speed = std::abs(speed) < kRestingSpeed ? 0 : speed * Left(kFrictionRate, seconds);
    // Elastic content may glide past an end here; the next frame then takes the spring branch with
    // the speed it still has.
    position += speed * seconds;
    if (!elastic && position != confine(position)) {
      position = confine(position);
      speed = 0;
    }
  }
  MoveTo(axis, position);
}

// A bar is shown only while there is something to scroll.
void ScrollView::ShowScrollbar(int axis) const {
  Scrollbar* bar = _scrollbars[axis].get();
  if (!bar) return;
  const float hidden = Range().Size()[axis];
  bar->GetNode().SetActive(hidden > 0);
  if (hidden <= 0) return;
  // The handle covers the share in view: 600 hidden of 1000 gives 0.4. The return above means that
  // the content is longer than the viewport, so its size is not zero.
  bar->Show(NormalizedPosition()[axis], std::max(1 - hidden / Content().Size()[axis], kShortestHandle));
}

}  // namespace engine
