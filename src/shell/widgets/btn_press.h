#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

// A button that repeats its action, each time with a punch, for as long as it is held. The first repetition comes at
// once unless the last was less than a period ago.
class BtnPress final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The repeated action, and those for the pointer going down and up.
  void OnPressStart(engine::Owner owner, Action action, std::int64_t gapMills);
  void OnPreeDown(engine::Owner owner, Action action) { _down = {owner, std::move(action)}; }
  void OnPressCancel(engine::Owner owner, Action action) { _up = {owner, std::move(action)}; }

  // Both end the hold without calling anything. ResetEvent also replaces all of the node's pointer handlers by its own.
  void PressOff() { _onpree = false; }
  void ResetEvent();

 private:
  void OnCreate() override;
  void OnDisable() override { PressOff(); }  // A hidden button would never hear of the release.
  void Update(float seconds) override;

  void BindPointer();

  engine::Callback<> _press;
  engine::Callback<> _down;
  engine::Callback<> _up;
  engine::Vec3 _oldScale{1, 1, 1};
  std::int64_t _gapMills = 0;
  std::int64_t _last = 0;  // Unix milliseconds of the last repetition.
  bool _onpree = false;    // It is held.
};
