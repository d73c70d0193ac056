/*
 * Turns a held pointer into a repeated action. The pointer handlers only switch `_onpree`, and
 * Update, while it is set, compares the clock with `_last` to decide when to punch and call.
 */
#include "shell/widgets/btn_press.h"

#include "engine/tween/motions.h"
#include "foundation/utils/time.h"
#include "foundation/utils/ui.h"

namespace {

constexpr float kPunchShare = 0.1f;

}  // namespace

void BtnPress::OnPressStart(engine::Owner owner, Action action, std::int64_t gapMills) {
  _press = {owner, std::move(action)};
  _gapMills = gapMills;
}

void BtnPress::ResetEvent() {
  PressOff();
  // The old handlers go first, or each reset would bind another set beside them.
  UtilsExtend::EventCancel(GetNode(), false);
  BindPointer();
}

void BtnPress::OnCreate() {
  _oldScale = GetNode().LocalScale();
  BindPointer();
}

void BtnPress::Update(float) {
  if (!_onpree) return;
  const std::int64_t now = UtilsExtend::CurTimeOfMills();
  if (now - _last <= _gapMills) return;
  _last = now;
  const float periodSeconds = static_cast<float>(_gapMills) / 1000;
  // The punch takes half the period, 0.1 s for a gap of 200 ms, so it is over before the next one
  // starts from `_oldScale`.
  engine::PunchScale(GetNode(), _oldScale * kPunchShare, periodSeconds / 2).OnComplete(this, [this] {
    GetNode().SetLocalScale(_oldScale);
  });
  _press();
}

void BtnPress::BindPointer() {
  using enum engine::PointerEventType;
  UtilsExtend::OnEvent(this, GetNode(), Down, [this](const auto&) {
    _onpree = true;
    _down();
  });
  UtilsExtend::OnEvent(this, GetNode(), Up, [this](const auto&) {
    PressOff();
    _up();
  });
  UtilsExtend::OnEvent(this, GetNode(), Drop, [this](const auto&) { PressOff(); });
}
