/*
 * Posts one event to the log server and, when that fails, schedules the same call again with a
 * higher failure count, until a post succeeds. Both the request and the delayed retry run under
 * NetUi's task owner. The lambdas copy what they capture, since they run after NewLog has
 * returned.
 */
#include "protocol/net/log_push.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/ports/device.h"
#include "foundation/build_settings.h"
#include "foundation/task_helper.h"
#include "foundation/utils/json_mapping.h"
#include "foundation/utils/web.h"
#include "protocol/net/net_ui.h"

namespace LogPush {
namespace {

constexpr std::int64_t kRetryStepMills = 5000;
// Indexed by the value of LogType, so both must keep the same order.
constexpr std::array kTypeNames = {"Online", "CreateAccount", "CreateRole", "AdWatch",
                                   "Charge", "StoreBuy",      "GamePlay",   "PlayerLevel"};

// A script may pass any number.
std::string NameOf(LogType logType) {
  // 4 gives "Charge"; 8 and -1 lie outside the eight names and give "8" and "-1".
  const auto value = static_cast<std::int32_t>(logType);
  return value >= 0 && value < std::ssize(kTypeNames) ? kTypeNames[value] : std::to_string(value);
}

std::string RecordText(LogType logType, const Filler& dataCall) {
  const engine::DeviceFacts& device = engine::TheDevice().facts;
  LogBean bean{.GameName = gameName, .Type = NameOf(logType), .Device = device.uniqueId, .DeviceName = device.name};
  // Runs after the defaults are set, so it can replace them, and before the lower-casing, which
  // also covers what it wrote.
  if (dataCall) dataCall(bean);
  return engine::ToLowerAscii(UtilsExtend::ToJson(UtilsExtend::JsonOf(bean)));
}

}  // namespace

void NewLog(LogType logType, Filler dataCall, int failedTime) {
  const engine::Owner owner = engine::Service<NetUi>().TaskOwner();
  const auto fill = [=](engine::WebForm& form) { form.AddField("log", RecordText(logType, dataCall)); };
  const auto retry = [=](const std::string& error) {
    // With failedTime starting at 0, the first failure waits 0 ms, the second 5000 and the third
    // 10000.
    const std::int64_t waitMills = failedTime * kRetryStepMills;
    engine::LogError(fmt::format("send failed will retry in  {}ms,err:{}", waitMills, error));
    TaskHelper::NewTask(owner, std::chrono::milliseconds(waitMills),
                        [=] { NewLog(logType, dataCall, failedTime + 1); });
  };
  const std::string url = fmt::format("http://{}/log/push", engine::Service<BuildSettings>().logServer);
  engine::StartCoroutine(owner, UtilsExtend::PostRequest(url, fill, nullptr, retry));
}

}  // namespace LogPush
