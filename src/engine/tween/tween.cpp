#include "engine/tween/tween.h"

#include <cmath>

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"

namespace engine {

namespace {

// A time that is negative or no number, as a distance over a speed of 0 can be, is no time.
float SoundTime(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

Tween::Tween(Owner target, float seconds, Apply apply)
    : _target(target), _seconds(SoundTime(seconds)), _apply(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  _delay = SoundTime(seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
  _loops = count < 0 ? kEndless : std::max(count, 1);
  _loopMode = mode;
  return *this;
}

Tween& Tween::IgnorePauseAll() {
  _ignoresPauseAll = true;
  return *this;
}

Tween& Tween::OnComplete(Owner owner, std::function<void()> callback) {
  _onComplete = {owner, std::move(callback)};
  return *this;
}

Tween& Tween::OnEnd(Owner owner, std::function<void()> callback) {
  _onEnd = {owner, std::move(callback)};
  return *this;
}

Tween& Tween::Append(Tween& step) {
  step.Pause();
  step._isStep = true;
  step._loops = std::max(step._loops, 1);
  step._delay += _seconds;
  _seconds = step.TotalSeconds();
  _steps.emplace_back(step);
  return *this;
}

Tween& Tween::Play() {
  if (_isStep || IsRetired()) return *this;
  _playing = true;
  if (!std::exchange(_listed, true)) TheTweens()._playing.push_back(this);
  return *this;
}

Tween& Tween::Pause() {
  _playing = false;
  return *this;
}

Tween& Tween::Restart() {
  _elapsed = 0;
  _shownLoop = 0;
  return Play();
}

void Tween::Kill() { End(static_cast<bool>(_target)); }

void Tween::End(bool withCallback) {
  if (IsRetired()) return;
  Retire();
  _playing = false;
  ++TheTweens()._endedSinceSweep;
  for (const Ref<Tween>& step : _steps) {
    if (step) step->End(false);
  }
  if (withCallback) RunGuarded(_onEnd);
}

void Tween::Advance(float seconds) {
  if (!_target) return End(false);
  _elapsed += seconds;
  // Wrapping after each pair of loops keeps an endless tween as exact after an hour as at its start.
  if (_loops == kEndless && _seconds > 0 && _elapsed >= _delay + 2 * _seconds) {
    _elapsed = _delay + std::fmod(_elapsed - _delay, 2 * _seconds);
  }
  try {
    if (!ShowAt(_elapsed) || IsRetired()) return;
  } catch (const std::exception& error) {
    LogLine(LogLevel::Exception, error.what());
    return End(false);
  }
  End(false);
  RunGuarded(_onComplete);
  RunGuarded(_onEnd);
}

// Shows the state after so many seconds, and tells whether that is the end.
bool Tween::ShowAt(float elapsed) {
  if (elapsed < _delay) return false;
  const bool isOver = _loops != kEndless && elapsed >= TotalSeconds();
  const float loopsDone = _seconds > 0 ? (elapsed - _delay) / _seconds : 0;
  const int loop = isOver ? _loops - 1 : static_cast<int>(loopsDone);
  float time = isOver ? 1 : loopsDone - static_cast<float>(loop);
  if (_loopMode == LoopMode::Yoyo && loop % 2 == 1) time = 1 - time;

  if (std::exchange(_shownLoop, loop) != loop && _loopMode == LoopMode::Restart) FinishSteps();
  const float share = Eased(_ease, time);
  _apply ? _apply(share) : ShowSteps(share * _seconds);
  return isOver;
}

void Tween::ShowSteps(float elapsed) {
  // By index, since a step's callback may append another.
  for (std::size_t i = 0; i < _steps.size(); ++i) {
    Tween* step = _steps[i].get();
    if (!step || !step->_target) continue;
    if (elapsed < step->TotalSeconds()) step->_stepDone = false;
    if (step->_stepDone || !step->ShowAt(elapsed)) continue;
    step->_stepDone = true;
    RunGuarded(step->_onComplete);
  }
}

// A frame hardly ever falls on the very end of a loop, so a sequence that starts over first plays out the last one.
void Tween::FinishSteps() {
  ShowSteps(_seconds);
  for (const Ref<Tween>& step : _steps) {
    if (step) step->_stepDone = false;
  }
}

Tween& Tweens::Add(Owner target, float seconds, Tween::Apply apply) {
  return _all.emplace_back(new Tween(target, seconds, std::move(apply)))->Play();
}

void Tweens::Reserve(int tweens, int sequences) {
  _all.reserve(tweens + sequences);
  _playing.reserve(tweens + sequences);
}

void Tweens::PauseAll() {
  for (Tween* tween : _playing) {
    if (!tween->_ignoresPauseAll) tween->Pause();
  }
}

void Tweens::PlayAll() {
  for (const auto& tween : _all) tween->Play();
}

void Tweens::KillAll() {
  for (std::size_t i = 0, count = _all.size(); i < count; ++i) _all[i]->Kill();
}

void Tweens::KillAllOf(Owner target) {
  for (std::size_t i = 0, count = _all.size(); i < count; ++i) {
    if (_all[i]->_target == target) _all[i]->Kill();
  }
}

void Tweens::Advance(float seconds) {
  // Tweens that callbacks start or resume take their first step in the next frame.
  for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
    if (i + 2 * kPrefetchTurns < count) {
      Prefetch(_playing[i + 2 * kPrefetchTurns]);
      Prefetch(_playing[i + kPrefetchTurns]->_target.get());
    }
    if (_playing[i]->_playing) _playing[i]->Advance(seconds);
  }
  std::erase_if(_playing, [](Tween* tween) { return !(tween->_listed = tween->_playing); });
  Sweep();
}

// Frees ended tweens, and finds the paused ones whose target is gone, a part of the list each frame.
void Tweens::Sweep() {
  constexpr std::size_t kLeastVisits = 32;
  constexpr std::size_t kVisitsPerEndedTween = 4;
  std::size_t visits = std::min(kLeastVisits + kVisitsPerEndedTween * std::exchange(_endedSinceSweep, 0), _all.size());
  for (; visits > 0; --visits) {
    if (_sweepAt >= _all.size()) _sweepAt = 0;
    Tween& tween = *_all[_sweepAt];
    if (!tween._target) tween.End(false);
    if (tween.IsRetired() && !tween._listed) {
      std::swap(_all[_sweepAt], _all.back());
      _all.pop_back();
    } else {
      ++_sweepAt;
    }
  }
}

Color Mix(Color from, Color to, float share) {
  return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

Quat Mix(Quat from, Quat to, float share) { return glm::slerp(from, to, share); }

}  // namespace engine
