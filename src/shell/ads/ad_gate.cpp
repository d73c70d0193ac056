/*
 * Shows an ad for a reward and, where a daily limit is given, keeps count in the player's saved ad
 * log. `CreateAd` looks up the log by ad name and picks a path: the first view of a day puts a new
 * log in place, while a further one checks the limit and raises the count. Both paths end in
 * `Watch`, which counts the view and then runs the caller's action.
 */
#include <fmt/core.h>

#include "engine/core/callback.h"
#include "gamedata/save/data_base.h"
#include "protocol/net/service_provider.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

namespace {

using Action = std::function<void()>;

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
    // The callbacks run after `CreateAd` has returned, so they carry a copy of the ad and not a
    // pointer to it.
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
    // With a limit of 3, counts of 1 and 2 still let an ad play, and 3 is refused.
    if (const Data::AdLog* log = FindLog(); log && log->Count >= limit) {
      return ExtentOfTips::Fly(fmt::format("当日观看{}已看完", name));
    }
    Watch([ad = *this] {
      // The log is looked up afresh, as the entry may have changed while the ad played. A count of
      // 1 becomes 2, and a limit of 3 then shows 1 left.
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

void Extend::CreateAd(engine::Owner owner, std::string adName, int limitCount, Action action) {
  if (limitCount <= 0) return UIManager::GetInstance().GetAd(owner, std::move(action), std::move(adName));

  const LimitedAd ad{std::move(adName), limitCount, {owner, std::move(action)}};
  const Data::AdLog* log = ad.FindLog();
  if (!log) return ad.WatchFirstOfDay();
  // Zero days since the last view continues today's log; any other number replaces it, which drops
  // the old count.
  ServiceProvider::GetFormTodayCount(owner, log->LastTime,
                                     [ad](int days) { days == 0 ? ad.WatchAgain() : ad.WatchFirstOfDay(); });
}
