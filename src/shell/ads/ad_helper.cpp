/*
 * Keeps a rewarded video loaded and pays its reward once the SDK has verified the view. The first
 * load starts in `OnStart`; after that `Update` loads again when the last video was shown or has
 * grown old, within a limited number of attempts. `ShowAd` stores the reward, and the SDK's events
 * come back as tasks that pay it, refill the attempts or tell the listeners.
 */
#include "shell/ads/ad_helper.h"

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/ports/ad_sdk.h"
#include "engine/ports/java_bridge.h"
#include "foundation/build_settings.h"
#include "foundation/task_helper.h"
#include "foundation/utils/time.h"

namespace {

constexpr int kFramesPerCheck = 60;
constexpr std::int64_t kFreshSeconds = UtilsExtend::OneHourSec;
constexpr std::int64_t kRetrySeconds = 15;

// Reached through the service lookup and not held by a helper, so each use sees the unit id and
// listeners as they are at that moment.
struct AdSettings {
  std::string unitId;
  engine::Signal<> onCached;
  engine::Signal<const std::string&> adError;
  bool initSdk = false;
};

AdSettings& Settings() { return engine::Service<AdSettings>(); }
engine::AdSdk& Sdk() { return engine::Service<engine::AdSdk>(); }
engine::JavaBridge& Java() { return engine::Service<engine::JavaBridge>(); }
const std::string& ApplicationClass() { return engine::Service<BuildSettings>().adApplicationClass; }

}  // namespace

void AdHelper::AppId(const std::string& id) { Java().Class(ApplicationClass())->Set("appId", id); }

void AdHelper::AppName(const std::string& name) { Java().Class(ApplicationClass())->Set("appName", name); }

// Read at each load, so a change counts from the next one. `OnStart` loads at once and needs the
// id by then.
void AdHelper::UnitID(std::string id) { Settings().unitId = std::move(id); }

void AdHelper::OnCached(engine::Owner owner, std::function<void()> action) {
  Settings().onCached.Replace(owner, std::move(action));
}

void AdHelper::ListenError(engine::Owner owner, ErrorAction action) {
  Settings().adError.Replace(owner, std::move(action));
}

void AdHelper::InitSDK() {
  Java().New(ApplicationClass())->Call("initialize");
  engine::LogError("SDK is init");
  Settings().initSdk = true;
}

void AdHelper::ShowAd(engine::Owner owner, std::function<void()> reward, const ErrorAction& onError) {
  if (Sdk().IsLoaded()) {
    // Stored before the video starts, so that `Verified` finds it.
    _played = {owner, std::move(reward)};
    Sdk().Show();
    // Zero makes the last load look long past, which lets `Update` fetch the next video.
    _lastLoadTime = 0;
    return;
  }
  engine::LogError("广告加载中");
  if (onError) onError("广告加载中，请稍等片刻");
  // Refilled only when used up: this wakes a loader that has given up, while repeated requests do
  // not add attempts to one still trying.
  if (_retryTime <= 0) _retryTime = kAttempts;
}

void AdHelper::loadAd() { Sdk().Load(Settings().unitId); }

void AdHelper::OnStart() {
  const engine::Owner self = this;
  Sdk().SetCallbacks({
      .cached = [this, self] { TaskHelper::NewTask(self, [this] { Cached(); }); },
      .verified = [this, self] { TaskHelper::NewTask(self, [this] { Verified(); }); },
      .closed = [this, self] { TaskHelper::NewTask(self, [this] { onClosed.CallOnce(); }); },
      .error =
          [self](const std::string& text) { TaskHelper::NewTask(self, [text] { Settings().adError.Emit(text); }); },
  });
  loadAd();
}

void AdHelper::Update(float) {
  // At sixty frames a second this looks about once a second, and not at all before `InitSDK`.
  if (!Settings().initSdk || engine::Time().frame % kFramesPerCheck != 0) return;
  const std::int64_t now = UtilsExtend::CurTimeOfSeconds();
  // Waits while the video is fresh, no attempt is left, or the last try is too recent: after a try
  // at second 100, the next comes at 115 at the earliest.
  if (now - _lastLoadTime < kFreshSeconds || _retryTime < 1 || now - _lastInvokeTime < kRetrySeconds) return;
  _lastInvokeTime = now;
  _lastLoadTime = 0;
  // Spent when the load starts, whatever comes of it; only a load that succeeds or a new request
  // to show an ad brings attempts back.
  --_retryTime;
  loadAd();
}

// One video pays once, however often the SDK verifies it.
void AdHelper::Verified() {
  _played.CallOnce();
  engine::LogError("广告已展示");
}

void AdHelper::Cached() {
  // The news of a load may arrive after its video was shown, and must not put the next load off for an hour.
  if (Sdk().IsLoaded()) _lastLoadTime = UtilsExtend::CurTimeOfSeconds();
  _retryTime = kAttempts;
  Settings().onCached.Emit();
  engine::LogError("加载成功");
}
