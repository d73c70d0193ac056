/*
 * Builds ready-made tweens for nodes and widgets. Each function reads the present value as the
 * start and passes a small writer to Start, which creates the tween and installs the writer as its
 * lerp function. The driver then calls that on every step, with the target as owner. The returned
 * tween can still be given an easing, loops and callbacks.
 */
#include "shell/tween/tween_ex.h"

#include <cmath>

#include "foundation/utils/time.h"

namespace MyTween::TweenEx {
namespace {

using engine::Node;
using engine::Quat;
using engine::Vec3;

bool IsFinite(float value) { return std::isfinite(value); }

template <class Value>
bool IsFinite(const Value& value) {
  for (int i = 0; i < Value::length(); ++i) {
    if (!std::isfinite(value[i])) return false;
  }
  return true;
}

// `write` is not called once the target is gone, so it may capture it.
template <class Value, class Write>
TweenState& Start(engine::Owner target, Value start, Value end, float time, bool realTime, Write write) {
  // The start time must come from AppRunTimeSec, the clock that TweenState::Update compares it
  // with.
  TweenState& tween = TweenState::Create(start, end, time, UtilsExtend::AppRunTimeSec(), realTime);
  return tween.SetLerp(target, [write](const TweenState& state) {
    // Smooth already puts the end value in place of a result that is not finite, so this skips the
    // write only when the end itself is not finite. The target then keeps what it had.
    if (const Value value = state.Current<Value>(); IsFinite(value)) write(value);
  });
}

// The field must live inside `target`, because the writer keeps a reference to it and only the
// owner guards that.
TweenState& StartOnField(engine::Owner target, float& field, float end, float time, bool realTime) {
  return Start(target, field, end, time, realTime, [&field](float value) { field = value; });
}

}  // namespace

TweenState& DoLocalScale(Node& tr, Vec3 endState, float time, bool realTime) {
  return Start(tr, tr.LocalScale(), endState, time, realTime, [&tr](Vec3 scale) { tr.SetLocalScale(scale); });
}

TweenState& DoLocalMove(Node& tr, Vec3 endState, float time, bool realTime) {
  return Start(tr, tr.LocalPosition(), endState, time, realTime, [&tr](Vec3 place) { tr.SetLocalPosition(place); });
}

TweenState& DoLocalMoveX(Node& tr, float endState, float time, bool realTime) {
  // All three axes are written on every step, with y and z as they were at the call. An X and a Y
  // move on the same node therefore overwrite each other.
  return DoLocalMove(tr, {endState, tr.LocalPosition().y, tr.LocalPosition().z}, time, realTime);
}

TweenState& DoLocalMoveY(Node& tr, float endState, float time, bool realTime) {
  return DoLocalMove(tr, {tr.LocalPosition().x, endState, tr.LocalPosition().z}, time, realTime);
}

TweenState& DoAnchorPostion3DMove(Node& tr, Vec3 endState, float time, bool realTime) {
  const Vec3 start(tr.GetRect().AnchoredPosition(), tr.LocalPosition().z);
  return Start(tr, start, endState, time, realTime, [&tr](Vec3 place) {
    // The order matters: the anchored position must come last to replace the x and y set here.
    tr.SetLocalPosition(place);  // For its z.
    tr.GetRect().SetAnchoredPosition(place);
  });
}

TweenState& DoLocalRotate(Node& tr, Vec3 endState, float time, bool realTime) {
  // Easing the four numbers apart shortens the quaternion: halfway from no rotation to 90 degrees
  // about z its length is about 0.92. Hence the normalising before each write.
  return Start(tr, tr.LocalRotation(), engine::FromEuler(endState), time, realTime,
               [&tr](Quat rotation) { tr.SetLocalRotation(glm::normalize(rotation)); });
}

TweenState& DoLocalRotateZ(Node& tr, float endState, float time, bool realTime) {
  const Vec3 angles = engine::ToEuler(tr.LocalRotation());
  return DoLocalRotate(tr, {angles.x, angles.y, endState}, time, realTime);
}

TweenState& DoAlpha(engine::CanvasGroup& canvasGroup, float endState, float time, bool realTime) {
  return StartOnField(canvasGroup, canvasGroup.alpha, endState, time, realTime);
}

TweenState& DoFillAmount(engine::Image& image, float endState, float time, bool realTime) {
  return StartOnField(image, image.fillAmount, endState, time, realTime);
}

TweenState& DoAphach(engine::Image& image, float endState, float time, bool realTime) {
  return StartOnField(image, image.color.a, endState, time, realTime);
}

}  // namespace MyTween::TweenEx
