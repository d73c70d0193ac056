#include <algorithm>

#include <fmt/core.h>

#include "engine/core/callback.h"
#include "foundation/utils/time.h"
#include "gamedata/save/data_base.h"
#include "protocol/net/log_push.h"
#include "protocol/net/service_provider.h"
#include "shell/ads/ad_helper.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

namespace {

using Action = std::function<void()>;

constexpr std::int64_t kSecondsAfterAd = 60;
constexpr std::int64_t kSecondsAfterFailure = 20;
constexpr float kLoadingSeconds = 5;

// An ad with a daily limit. Its views are counted even when whoever asked for it is gone by then.
struct LimitedAd {
  Data::AdLog* FindLog() const {
    const auto& logs = DataBase::GetRoleData().AdLogDic;
    const auto found = logs.find(name);
    return found == logs.end() ? nullptr : found->second.get();
  }

  void ShowRemaining(int views) const { ExtentOfTips::Fly(fmt::format("{}剩余可用次数:{}", name, limit - views)); }

  // The day begins at the server's time. Should that request fail, the view is paid but not counted.
  void WatchFirstOfDay() const {
    const auto beginDay = [ad = *this](std::int64_t serverSeconds) {
      const auto log = std::make_shared<Data::AdLog>();
      log->LastTime = serverSeconds;
      log->Count = 1;
      DataBase::GetRoleData().AdLogDic[ad.name] = log;
      ad.ShowRemaining(log->Count);
    };
    Watch([beginDay] { ServiceProvider::GetNowSec(UIManager::instance, beginDay, false); });
  }

  void WatchAgain() const {
    if (const Data::AdLog* log = FindLog(); log && log->Count >= limit) {
      return ExtentOfTips::Fly(fmt::format("当日观看{}已看完", name));
    }
    Watch([ad = *this] {
      if (Data::AdLog* log = ad.FindLog()) ad.ShowRemaining(++log->Count);
    });
  }

  void Watch(Action count) const {
    const auto reward = [count = std::move(count), action = action] {
      count();
      action();
    };
    UIManager::GetInstance().GetAd(UIManager::instance, reward, name);
  }

  std::string name;
  int limit = 0;
  engine::Callback<> action;
};

}  // namespace

void UIManager::GetAd(engine::Owner owner, Action reward, std::string adName, AdHelper::ErrorAction onError) {
  const std::int64_t now = UtilsExtend::CurTimeOfSeconds();
  lastClickATime = std::min(lastClickATime, now);  // A clock that was set back must not add to the wait.
  const std::int64_t secondsToWait = lastClickATime + kSecondsAfterAd - now;
  if (secondsToWait > 0) return ExtentOfTips::Fly(fmt::format("请等待{}秒", secondsToWait));

  const TipsNode::Handle loading = TipsManager::GetInstance().Loading("加载广告ing", kLoadingSeconds);
  const auto pay = [this, loading, reward = engine::Callback<>(owner, std::move(reward)), adName = std::move(adName)] {
    lastClickATime = UtilsExtend::CurTimeOfSeconds();
    loading.EndMask();
    engine::RunGuarded(reward);
    LogPush::NewLog(LogPush::LogType::AdWatch, [adName](LogPush::LogBean& log) { log.Message = adName; });
  };
  const auto fail = [this, loading, owner, onError = std::move(onError)](const std::string& text) {
    lastClickATime = UtilsExtend::CurTimeOfSeconds() - (kSecondsAfterAd - kSecondsAfterFailure);
    TaskHelper::NewTask(this, [loading, owner, onError, text] {
      loading.EndMask();
      if (!onError) return ExtentOfTips::Alert(text);
      if (owner) onError(text);
    });
  };
  ad->onClosed = {this, [loading] { loading.EndMask(); }};  // Or a video closed early would leave it standing.
  ad->ShowAd(this, pay, fail);
}

void Extend::CreateAd(engine::Owner owner, std::string adName, int limitCount, Action action) {
  if (limitCount <= 0) return UIManager::GetInstance().GetAd(owner, std::move(action), std::move(adName));

  const LimitedAd ad{std::move(adName), limitCount, {owner, std::move(action)}};
  const Data::AdLog* log = ad.FindLog();
  if (!log) return ad.WatchFirstOfDay();
  ServiceProvider::GetFormTodayCount(owner, log->LastTime,
                                     [ad](int days) { days == 0 ? ad.WatchAgain() : ad.WatchFirstOfDay(); });
}
