#include "platform/services/loopback_services.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "foundation/utils/bytes.h"
#include "foundation/utils/files.h"
#include "protocol/messages/requests.h"
#include "protocol/serializer/proto.h"

namespace platform {
namespace {

using namespace ServiceData;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

// The record in a request's form; one with no fields set when there is none. Throws for what is no record.
template <class Request>
Request RecordOf(const httplib::Request& request) {
  const engine::Bytes data = UtilsExtend::Base64ToBytes(request.get_param_value("data"));
  const auto record = data.empty() ? nullptr : Serializer::Proto::Unmarshal<Request>(data);
  return record ? *record : Request();
}

// The answer is a function that fills a Response in from a Request.
template <class Request, class Response>
void AddGameRequest(httplib::Server& server, Url id, auto answer) {
  server.Post(fmt::format("/gameRequest/{}", static_cast<int>(id)),
              [answer](const httplib::Request& request, httplib::Response& response) {
                try {
                  Response record;
                  answer(RecordOf<Request>(request), record);
                  response.set_content(UtilsExtend::ToBase64(Serializer::Proto::Marshal(record)), "text/plain");
                } catch (const std::runtime_error&) {
                  response.status = kBadRequest;
                }
              });
}

std::int64_t NowSeconds(const engine::Clock& clock) { return clock.UnixMilliseconds() / 1000; }

// Calendar days in the clock's time zone, counted from 1970.
std::int64_t DayOf(std::int64_t unixSeconds, const engine::Clock& clock) {
  constexpr std::int64_t kFarthestSeconds = std::int64_t{1} << 40;  // Keeps a count of days within 32 bits.
  const std::int64_t seconds = std::clamp(unixSeconds, -kFarthestSeconds, kFarthestSeconds);
  return std::chrono::floor<std::chrono::days>(std::chrono::seconds(seconds + clock.UtcOffsetSeconds(seconds))).count();
}

void AddGameRoutes(httplib::Server& server, const engine::Clock& clock) {
  AddGameRequest<ReqServerTimeNow, ResServerTimeNow>(
      server, Url::ServerTimeNow, [&clock](const auto&, auto& answer) { answer.Sec = NowSeconds(clock); });
  AddGameRequest<ReqCheckFromTodayCount, ResCheckFromTodayCount>(
      server, Url::CheckFromTodayCount, [&clock](const auto& asked, auto& answer) {
        answer.DayNumber = static_cast<int>(DayOf(NowSeconds(clock), clock) - DayOf(asked.Sec, clock));
      });
  // No ad network reports here, so the game is taken at its word.
  AddGameRequest<ReqCheckAdWatched, ResCheckAdWatched>(server, Url::CheckAdWatched,
                                                       [](const auto&, auto& answer) { answer.Watched = true; });
  AddGameRequest<ReqGiftCodeReward, ResGiftCodeReward>(server, Url::GiftCodeReward,
                                                       [](const auto&, auto& answer) { answer.Msg = "礼包码不存在"; });
}

void AddLogRoute(httplib::Server& server) {
  server.Post("/log/push", [](const httplib::Request& request, httplib::Response& response) {
    if (request.has_param("log")) {
      engine::LogInfo("event: " + request.get_param_value("log"));
    } else {
      response.status = kBadRequest;
    }
  });
}

void AddDownloadRoute(httplib::Server& server, const engine::ApplicationFacts& application) {
  server.Get(fmt::format("/download/talvik/{}/(.+)", application.platformName),
             [folder = application.shippedFolder](const httplib::Request& request, httplib::Response& response) {
               const auto path = UtilsExtend::PathWithin(folder, request.matches[1].str());
               if (const auto content = path ? engine::ReadFile(*path) : std::nullopt) {
                 response.set_content(*content, "application/octet-stream");
               } else {
                 response.status = kNotFound;
               }
             });
}

}  // namespace

LoopbackServices::LoopbackServices(BuildSettings& settings, const engine::Clock& clock,
                                   const engine::ApplicationFacts& application) {
  const auto serve = [this](std::string& address, const auto& addRoutes) {
    if (address.empty()) address = _servers.emplace_back(addRoutes).Address();
  };
  serve(settings.gameServer, [&](httplib::Server& server) { AddGameRoutes(server, clock); });
  serve(settings.logServer, AddLogRoute);
  settings.isDownloadServerBuiltIn = settings.downloadServer.empty();
  serve(settings.downloadServer, [&](httplib::Server& server) { AddDownloadRoute(server, application); });
}

}  // namespace platform
