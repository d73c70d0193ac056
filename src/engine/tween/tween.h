#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopMode { Restart, Yoyo };

// Changes something over game time. A tween plays from the moment it is made, and ends when it completes, when it is
// killed, or with its target; a Ref to it then reads as empty. Its settings chain:
//
//   engine::Move(drop, hand, 0.3f).SetEase(Ease::Linear).OnComplete(this, [this] { Collect(); });
class Tween final : public Object {
 public:
  static constexpr int kEndless = -1;

  // Receives the eased share of the way, from 0 to 1.
  using Apply = std::function<void(float)>;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);

  // Lets it play on through Tweens::PauseAll, as the answer to a tap has to.
  Tween& IgnorePauseAll();

  // OnEnd follows completing and being killed alike. Neither is called for a tween that ends with its target.
  Tween& OnComplete(Owner owner, std::function<void()> callback);
  Tween& OnEnd(Owner owner, std::function<void()> callback);

  // For a Sequence: takes a new tween over and plays it after the steps so far.
  Tween& Append(Tween& step);

  bool IsPlaying() const { return _playing && _target; }
  Tween& Play();
  Tween& Pause();
  Tween& Restart();
  void Kill();

 private:
  friend class Tweens;

  Tween(Owner target, float seconds, Apply apply);

  float TotalSeconds() const { return _delay + _seconds * static_cast<float>(_loops); }
  void Advance(float seconds);
  bool ShowAt(float elapsed);
  void ShowSteps(float elapsed);
  void FinishSteps();
  void End(bool withCallback);

  Owner _target;
  float _seconds;  // Of one loop.
  float _delay = 0;
  float _elapsed = 0;
  int _loops = 1;
  int _shownLoop = 0;
  LoopMode _loopMode = LoopMode::Restart;
  Ease _ease = Ease::OutQuad;
  bool _playing = false;
  bool _listed = false;  // In the list of playing tweens, which a paused one leaves at the next pass.
  bool _isStep = false;  // Driven by a sequence.
  bool _ignoresPauseAll = false;
  bool _stepDone = false;
  Apply _apply;
  std::vector<Ref<Tween>> _steps;
  Callback<> _onComplete;
  Callback<> _onEnd;
};

// All tweens. Only those that play cost anything per frame.
class Tweens {
 public:
  Tween& Add(Owner target, float seconds, Tween::Apply apply);

  // Makes room ahead of time; it is no limit.
  void Reserve(int tweens, int sequences);

  // PlayAll resumes every paused tween, whoever paused it. Killing does not complete.
  void PauseAll();
  void PlayAll();
  void KillAll();
  void KillAllOf(Owner target);

  int Count() const { return static_cast<int>(_all.size()); }

  void Advance(float seconds);

 private:
  friend class Tween;

  void Sweep();

  std::vector<std::unique_ptr<Tween>> _all;
  std::vector<Tween*> _playing;
  std::size_t _sweepAt = 0;
  std::size_t _endedSinceSweep = 0;
};

inline Tweens& TheTweens() { return Service<Tweens>(); }

// The general tween. Capturing the target in `apply` is safe: it is not called once the target is gone.
inline Tween& Animate(Owner target, float seconds, Tween::Apply apply) {
  return TheTweens().Add(target, seconds, std::move(apply));
}

// An empty sequence to append tweens to.
inline Tween& Sequence(Owner target) { return Animate(target, 0, nullptr).SetEase(Ease::Linear); }

// The value at a share of the way, exact at both ends.
template <class Value>
Value Mix(Value from, Value to, float share) {
  return from * (1 - share) + to * share;
}
Color Mix(Color from, Color to, float share);
Quat Mix(Quat from, Quat to, float share);

// Takes a property of the target from the value that it has when the tween first shows to `end`. The two accessors are
// member functions, or functions that take the target first.
template <class Target, class Get, class Set>
Tween& AnimateTo(Target& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, Target&>> end,
                 float seconds) {
  return Animate(target, seconds,
                 [&target, get, set, end, start = std::optional<decltype(end)>()](float share) mutable {
                   if (!start) start = std::invoke(get, target);
                   std::invoke(set, target, Mix(*start, end, share));
                 });
}

// The same for a plain field, such as `&CanvasGroup::alpha`.
template <class Target, class Field>
Tween& AnimateTo(Target& target, Field field, std::decay_t<std::invoke_result_t<Field, Target&>> end, float seconds) {
  const auto set = [field](Target& animated, decltype(end) value) { std::invoke(field, animated) = value; };
  return AnimateTo(target, field, set, end, seconds);
}

}  // namespace engine
