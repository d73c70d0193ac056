// The save's day stamps. Only the server can begin a new day, so that setting the device's clock forward gains nothing.

#include "foundation/utils/time.h"
#include "gamedata/save/data_base.h"
#include "protocol/net/service_provider.h"

namespace DataBase {
namespace {

Data::AdFlashTimeData& AdDay() {
  auto& day = GetRoleData().AdFlashTimeData;
  if (!day) day = std::make_shared<Data::AdFlashTimeData>();
  return *day;
}

}  // namespace

void GetAdTimeData(engine::Owner owner, std::function<void(Data::AdFlashTimeData&)> callback) {
  if (UtilsExtend::checkIsToday(AdDay().LastFlashSec)) return callback(AdDay());
  const auto onServerTime = [callback = std::move(callback)](std::int64_t now) {
    Data::AdFlashTimeData& day = AdDay();
    if (!UtilsExtend::checkIsToday(day.LastFlashSec, now)) {
      day.LastFlashSec = now;
      day.GoldAdTimes = 0;
    }
    callback(day);
  };
  ServiceProvider::GetNowSec(owner, onServerTime, /*needLoading=*/false);
}

void GetDataTimeInfo(engine::Owner owner, std::function<void(RoleData&)> callback) {
  if (UtilsExtend::checkIsToday(GetRoleData().FlashTimesSec)) return callback(GetRoleData());
  const auto onServerTime = [callback = std::move(callback)](std::int64_t now) {
    RoleData& save = GetRoleData();
    if (!UtilsExtend::checkIsToday(save.FlashTimesSec, now)) save.FlashTimesSec = now;
    callback(save);
  };
  ServiceProvider::GetNowSec(owner, onServerTime, /*needLoading=*/false);
}

}  // namespace DataBase
