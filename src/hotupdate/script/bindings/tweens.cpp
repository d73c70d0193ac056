/*
 * Registers two separate tween systems for scripts: the engine's tweens, and MyTween with its
 * states and easing. For the engine's, wrappers choose the right compiled function from the type
 * of the target or of the end value, and return the tween so that calls can be chained. For
 * MyTween, values of several types go through one function that finds the type at run time.
 * BindTweens runs both halves, and each has an easing enumeration of its own.
 */
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/motions.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "shell/tween/tween_ex.h"

// Both kinds of tween: the engine's, and the game's own MyTween.
namespace ScriptBridge {
namespace {

using namespace engine;

// Takes whatever the two accessors reach from the value that it first has to `end`.
template <class T>
Tween& AnimateThrough(Owner target, const Value& get, const Value& set, T end, float seconds) {
  const auto getter = FromValue<TweenGetter<T>>(get);
  const auto setter = FromValue<TweenSetter<T>>(set);
  // A missing accessor is reported at the call that creates the tween, not later in the middle of
  // its run.
  if (!getter || !setter) throw ArgumentNullError("an accessor");
  // The start is read at the first step, not when the tween is made, so changes to the value
  // before then are taken into account. The closure keeps it afterwards: with 2 found at the first
  // step and an end of 10, every step sets Mix(2, 10, share), whatever the value has become
  // meanwhile. It has to be mutable to store the start.
  return Animate(target, seconds, [=, start = std::optional<T>()](float share) mutable {
    if (!start) start = getter();
    setter(Mix(*start, end, share));
  });
}

// The end value decides the type: a host object is converted to a colour, anything else to a
// number. The two accessors must work with that same type.
Tween& To(Owner target, const Value& get, const Value& set, const Value& end, float seconds) {
  if (end.IfHostObject()) return AnimateThrough(target, get, set, FromValue<Color>(end), seconds);
  return AnimateThrough(target, get, set, FromValue<float>(end), seconds);
}

// Graphics of the UI and sprite renderers are tinted by different overloads. The target is tried
// as a Graphic first, and otherwise unwrapped as a SpriteRenderer.
Tween& TintAny(Component& target, Color color, float seconds) {
  if (auto* graphic = dynamic_cast<Graphic*>(&target)) return Tint(*graphic, color, seconds);
  return Tint(Unwrap<SpriteRenderer>(ToValue(target)), color, seconds);
}

// A canvas group comes first and has its own alpha member animated. Graphics and sprite renderers
// follow, as in TintAny.
Tween& FadeAny(Component& target, float alpha, float seconds) {
  if (auto* group = dynamic_cast<CanvasGroup*>(&target)) return AnimateTo(*group, &CanvasGroup::alpha, alpha, seconds);
  if (auto* graphic = dynamic_cast<Graphic*>(&target)) return Fade(*graphic, alpha, seconds);
  return Fade(Unwrap<SpriteRenderer>(ToValue(target)), alpha, seconds);
}

// Where a lambda calls the compiled function with fewer arguments than it could take, C++ fills in
// the rest. A bare function pointer would carry no defaults.
void BindEngineTweens(HostApi& api) {
  Enumeration<Ease>(api, "Ease", "Linear OutQuad InOutSine InOutExpo InFlash");
  Enumeration<LoopMode>(api, "LoopMode", "Restart Yoyo");
  // SetLoops is bound twice, once as it is and once with just the count. OnComplete and OnEnd take
  // an owner along with the callback. The lambdas return the tween's address, so a chain of calls
  // stays on the same tween.
  Class<Tween, Object>(api, "Tween")
      .Constant("Endless", Tween::kEndless)
      .Function("SetEase", &Tween::SetEase)
      .Function("SetDelay", &Tween::SetDelay)
      .Function("SetLoops", &Tween::SetLoops)
      .Function("SetLoops", [](Tween& tween, int count) { return &tween.SetLoops(count); })
      .Function("OnComplete",
                [](Tween& tween, Owner owner, TweenCallback call) { return &tween.OnComplete(owner, call); })
      .Function("OnEnd", [](Tween& tween, Owner owner, TweenCallback call) { return &tween.OnEnd(owner, call); })
      .Function("IgnorePauseAll", &Tween::IgnorePauseAll)
      .Function("Append", &Tween::Append)
      .Function("IsPlaying", &Tween::IsPlaying)
      .Function("Play", &Tween::Play)
      .Function("Pause", &Tween::Pause)
      .Function("Restart", &Tween::Restart)
      .Function("Kill", &Tween::Kill);
  // Scripts reach targets through Owner, Node, Component or Image, depending on the function.
  // PauseAll, PlayAll and KillAll act on TheTweens() as a whole, while KillAllOf is limited to one
  // target.
  Binding(api, "Tweens")
      .Function("To", &To)
      .Function("Animate", &Animate)
      .Function("Sequence", &Sequence)
      .Function("Move", &Move)
      .Function("MoveLocal",
                [](Node& node, Vec3 position, float seconds) { return &MoveLocal(node, position, seconds); })
      .Function("RotateLocal", &RotateLocal)
      .Function("JumpLocal", &JumpLocal)
      .Function("Scale",
                [](Node& node, Vec3 scale, float seconds) {
                  // The scale is animated through its getter and setter, whereas Fill can name the
                  // fillAmount member directly.
                  return &AnimateTo(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
                })
      .Function("PunchScale", [](Node& node, Vec3 punch, float seconds) { return &PunchScale(node, punch, seconds); })
      .Function("PunchPosition",
                [](Node& node, Vec3 punch, float seconds) { return &PunchPosition(node, punch, seconds); })
      .Function("ShakeRotation", [](Node& node, float degrees, float randomness,
                                    float seconds) { return &ShakeRotation(node, degrees, randomness, seconds); })
      .Function("Tint", &TintAny)
      .Function("Fade", &FadeAny)
      .Function("Fill", [](Image& image, float amount,
                           float seconds) { return &AnimateTo(image, &Image::fillAmount, amount, seconds); })
      .Function("PauseAll", [] { TheTweens().PauseAll(); })
      .Function("PlayAll", [] { TheTweens().PlayAll(); })
      .Function("KillAll", [] { TheTweens().KillAll(); })
      .Function("KillAllOf", [](Owner target) { TheTweens().KillAllOf(target); });
}

using MyTween::TweenState;
using MyTween::Ease::EaseType;

// The visit uses the value in EndState only for its type, which selects the instance of Current.
// With a Vec3 in EndState, the result is Current<Vec3>() and not the end value itself.
Value CurrentOf(const TweenState& state) {
  return std::visit([&]<class T>(const T&) { return ToValue(state.Current<T>()); }, state.EndState);
}

// Of the first of the types that the start is.
template <class T, class... Others>
Value Smooth(const Value& from, const Value& to, float lerp, EaseType type) {
  // The branch is compiled only while types remain, since the recursion could not be instantiated
  // with an empty list. The last type is therefore tried without a test.
  if constexpr (sizeof...(Others) > 0) {
    // A start that is not a T moves on to the next type. With the list bound below, a plain number
    // fails the tests for Vec2, Vec3, Vec4, Quat and Color and arrives at float.
    if (!TryUnwrap<const T>(from)) return Smooth<Others...>(from, to, lerp, type);
  }
  // The end is converted to the type of the start, so the two must match.
  return ToValue(MyTween::EasyUtil::TweenSmooth(FromValue<T>(from), FromValue<T>(to), lerp, type));
}

void BindOwnTweens(HostApi& api) {
  std::string names(NameOf(EaseType(0)));
  // Builds the list of names from the enumeration itself, separated by spaces. It relies on the
  // values running from 0 to kEaseTypeCount - 1 without gaps: a count of 3 would give the names of
  // 0, 1 and 2.
  for (int type = 1; type < MyTween::Ease::kEaseTypeCount; ++type) (names += ' ') += NameOf(EaseType(type));
  Enumeration<EaseType>(api, "MyTween.Ease.EaseType", names);
  Binding(api, "MyTween.Ease").Function("Smooth", &MyTween::Ease::Smooth);
  // The float comes last because that position is the fallback without a test. A new type belongs
  // before it.
  Binding(api, "MyTween.EasyUtil").Function("TweenSmooth", &Smooth<Vec2, Vec3, Vec4, Quat, Color, float>);
  Enumeration<MyTween::LoopType>(api, "MyTween.LoopType", "Once PingPong");
  // The setters and the plain fields reach the same state, so a script can configure it either
  // way. Current goes through CurrentOf, because a script cannot name the type that the template
  // needs.
  Class<TweenState, Object>(api, "MyTween.TweenState")
      .Function("Create", &TweenState::Create)
      .Function("SetLerp", &TweenState::SetLerp)
      .Function("OnStart", &TweenState::OnStart)
      .Function("OnUpdate", &TweenState::OnUpdate)
      .Function("OnComplet", &TweenState::OnComplet)
      .Function("SetEaseType", &TweenState::SetEaseType)
      .Function("SetLoop", &TweenState::SetLoop)
      .Function("Current", &CurrentOf)
      .Field("StartState", &TweenState::StartState)
      .Field("EndState", &TweenState::EndState)
      .Field("LoopType", &TweenState::LoopType)
      .Field("Loop", &TweenState::Loop)
      .Field("TweenTime", &TweenState::TweenTime)
      .Field("CurTime", &TweenState::CurTime)
      .Field("StartTime", &TweenState::StartTime)
      .Field("IgnoreTimeScale", &TweenState::IgnoreTimeScale)
      .Field("easeType", &TweenState::easeType);
  Class<MyTween::Tween, Component>(api, "MyTween.Tween")
      .MadeByHost()
      .Function("Instance", &MyTween::Tween::Instance)
      .Function("Init", &MyTween::Tween::Init)
      .Function("RemoveTweenState", &MyTween::Tween::RemoveTweenState);
  // These are the compiled shortcuts for common tweens, bound as they are with no wrappers
  // between.
  Binding(api, "MyTween.TweenEx")
      .Function("DoLocalScale", &MyTween::TweenEx::DoLocalScale)
      .Function("DoLocalMove", &MyTween::TweenEx::DoLocalMove)
      .Function("DoLocalMoveX", &MyTween::TweenEx::DoLocalMoveX)
      .Function("DoLocalMoveY", &MyTween::TweenEx::DoLocalMoveY)
      .Function("DoAnchorPostion3DMove", &MyTween::TweenEx::DoAnchorPostion3DMove)
      .Function("DoLocalRotate", &MyTween::TweenEx::DoLocalRotate)
      .Function("DoLocalRotateZ", &MyTween::TweenEx::DoLocalRotateZ)
      .Function("DoAlpha", &MyTween::TweenEx::DoAlpha)
      .Function("DoFillAmount", &MyTween::TweenEx::DoFillAmount)
      .Function("DoAphach", &MyTween::TweenEx::DoAphach);
}

}  // namespace

void BindTweens(HostApi& api) {
  BindEngineTweens(api);
  BindOwnTweens(api);
}

}  // namespace ScriptBridge
