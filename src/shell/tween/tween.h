#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "shell/tween/ease.h"

// A small tween engine that is offered to scripts. The compiled game uses the engine's tweens instead.
namespace MyTween {

enum class LoopType : std::int32_t { Once, PingPong };

// One running tween. The driver owns it, so a Ref to it reads as empty once it has completed.
class TweenState final : public engine::Object {
 public:
  using Value = std::variant<float, engine::Vec3, engine::Quat>;

  // It runs from the driver's next pass on. The start time is in real seconds.
  static TweenState& Create(Value startState, Value endState, float tweenTime, float startTime, bool ignoreTimeScale);

  // The lerp function writes the current value to the target. OnStart runs at the start of every play, OnUpdate after
  // every step with the seconds that it added, and OnComplet when the tween is removed, also if that is early.
  TweenState& SetLerp(engine::Owner owner, std::function<void(TweenState&)> function);
  TweenState& OnStart(engine::Owner owner, std::function<void()> callback);
  TweenState& OnUpdate(engine::Owner owner, std::function<void(float)> callback);
  TweenState& OnComplet(engine::Owner owner, std::function<void()> callback);
  TweenState& SetEaseType(Ease::EaseType type);
  TweenState& SetLoop(std::uint32_t loop, MyTween::LoopType loopType);

  // The eased value by now. The last step of a play shows the fraction that it has reached, often a little over 1.
  template <class T>
  T Current() const {
    const T& end = std::get<T>(EndState);
    return TweenTime > 0 ? EasyUtil::TweenSmooth(std::get<T>(StartState), end, CurTime / TweenTime, easeType) : end;
  }

  // The driver's share.
  void Update();
  void CompletCallBack() const { _onCompletCallBack(); }

  MyTween::LoopType LoopType = MyTween::LoopType::Once;
  std::uint32_t Loop = 1;  // Plays left; 0 plays without end.
  float TweenTime = 0;     // Seconds a play.
  float CurTime = 0;       // Seconds into this play.
  float StartTime = 0;     // Real seconds at which this play began.
  Value StartState;
  Value EndState;
  bool IgnoreTimeScale = false;
  Ease::EaseType easeType = Ease::EaseType::Liner;

 private:
  engine::Callback<> _onStartCallBack;
  engine::Callback<float> _onUpdateCallBack;
  engine::Callback<> _onCompletCallBack;
  engine::Callback<TweenState&> _lerpFunc;
};

// The driver: an ordinary scene object, made on demand, whose tweens end with it without completing.
class Tween final : public engine::Component {
 public:
  static inline engine::Ref<Tween> instance;
  static Tween& Instance();

  // Starts over: all tweens end without completing.
  void Init();

  // A tween that is added during a pass takes its first step in the next.
  TweenState& AddTweenState(std::unique_ptr<TweenState> state);

  // Stops a tween. It is taken out, and completes, at the end of the pass.
  void RemoveTweenState(const TweenState& state) { _removeTweenState.emplace_back(state); }

 private:
  void Update(float seconds) override;

  std::vector<std::unique_ptr<TweenState>> _tweenStates;
  std::vector<engine::Ref<const TweenState>> _removeTweenState;
  std::vector<std::unique_ptr<TweenState>> _dropped;  // Kept until the end of a pass, since one of them may be running.
};

}  // namespace MyTween
