/*
 * Steps the scripts' tweens and takes out those that are done. A new state is handed to the one
 * driver, whose pass moves its clock, has the eased value written and runs its callbacks. A
 * finished or stopped tween is only noted while the list is walked; once the walk is over, the
 * driver erases it and then completes it.
 */
#include "shell/tween/tween.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "foundation/utils/time.h"

namespace MyTween {

TweenState& TweenState::Create(Value startState, Value endState, float tweenTime, float startTime,
                               bool ignoreTimeScale) {
  auto state = std::make_unique<TweenState>();
  state->StartState = startState;
  state->EndState = endState;
  state->TweenTime = tweenTime;
  state->StartTime = startTime;
  state->IgnoreTimeScale = ignoreTimeScale;
  return Tween::Instance().AddTweenState(std::move(state));
}

TweenState& TweenState::SetLerp(engine::Owner owner, std::function<void(TweenState&)> function) {
  _lerpFunc = {owner, std::move(function)};
  return *this;
}

TweenState& TweenState::OnStart(engine::Owner owner, std::function<void()> callback) {
  _onStartCallBack = {owner, std::move(callback)};
  return *this;
}

TweenState& TweenState::OnUpdate(engine::Owner owner, std::function<void(float)> callback) {
  _onUpdateCallBack = {owner, std::move(callback)};
  return *this;
}

TweenState& TweenState::OnComplet(engine::Owner owner, std::function<void()> callback) {
  _onCompletCallBack = {owner, std::move(callback)};
  return *this;
}

TweenState& TweenState::SetEaseType(Ease::EaseType type) {
  easeType = type;
  return *this;
}

TweenState& TweenState::SetLoop(std::uint32_t loop, MyTween::LoopType loopType) {
  Loop = loop;
  LoopType = loopType;
  return *this;
}

void TweenState::Update() {
  if (CurTime == 0) engine::RunGuarded(_onStartCallBack);
  const float now = UtilsExtend::AppRunTimeSec();
  // Real time is measured afresh from StartTime, while the other clock adds up frame deltas. It
  // has to move before the lerp runs, because Current reads CurTime.
  const float before = std::exchange(CurTime, IgnoreTimeScale ? now - StartTime : CurTime + engine::Time().delta);
  engine::RunGuarded([&] {
    _lerpFunc(*this);
    _onUpdateCallBack(CurTime - before);
  });
  if (CurTime < TweenTime) return;

  if (LoopType == MyTween::LoopType::PingPong) std::swap(StartState, EndState);
  // A Loop of 3 counts 3, 2, 1 and is removed when its third play ends; 0 is not counted down.
  // Time past TweenTime is dropped, not carried into the next play.
  if (Loop == 1) return Tween::Instance().RemoveTweenState(*this);
  CurTime = 0;
  StartTime = now;
  if (Loop != 0) --Loop;
}

Tween& Tween::Instance() {
  if (!instance) instance = engine::Node::Create("Tween").Add<Tween>();
  return *instance;
}

void Tween::Init() { std::ranges::move(std::exchange(_tweenStates, {}), std::back_inserter(_dropped)); }

TweenState& Tween::AddTweenState(std::unique_ptr<TweenState> state) {
  return *_tweenStates.emplace_back(std::move(state));
}

void Tween::Update(float) {
  // By index, because callbacks may add to both lists.
  for (std::size_t i = 0, count = _tweenStates.size(); i < std::min(count, _tweenStates.size()); ++i) {
    // Callbacks may grow or empty the list here, but the state itself stays in place on the heap.
    _tweenStates[i]->Update();
  }
  for (std::size_t i = 0; i < _removeTweenState.size(); ++i) {
    // A tween that was stopped twice, or dropped by Init, is not found any more, so it completes
    // at most once.
    const auto found = std::ranges::find(_tweenStates, _removeTweenState[i].get(), &std::unique_ptr<TweenState>::get);
    if (found == _tweenStates.end()) continue;
    const std::unique_ptr<TweenState> state = std::move(*found);
    // Erased before its callback runs, since that may add tweens and make `found` invalid.
    _tweenStates.erase(found);
    engine::RunGuarded([&] { state->CompletCallBack(); });
  }
  _removeTweenState.clear();
  _dropped.clear();
}

}  // namespace MyTween
