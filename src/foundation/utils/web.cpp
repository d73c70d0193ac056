#include "foundation/utils/web.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace UtilsExtend {

engine::Coroutine PostRequest(std::string url, FormFiller dataField, TextCall returnCall, TextCall errorCall) {
  constexpr float kTimeoutSeconds = 10;
  // Far above any answer of the game's servers, and far below what would hold the game up to decode.
  constexpr std::int64_t kMostAnswerBytes = 1 << 20;
  engine::HttpRequest request{.method = engine::HttpRequest::Method::Post,
                              .url = url,
                              .timeoutSeconds = kTimeoutSeconds,
                              .mostBytes = kMostAnswerBytes};
  dataField(request.form);

  const auto transfer = engine::Service<engine::HttpClient>().Send(request);
  while (!transfer->IsDone()) co_await engine::NextFrame();

  if (transfer->HasFailed()) {
    if (errorCall) errorCall(transfer->Error());
    engine::LogError(transfer->Error());
  } else if (returnCall) {
    returnCall(transfer->Body());
  }
}

}  // namespace UtilsExtend
