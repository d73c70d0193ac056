#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "foundation/utils/web.h"
#include "protocol/messages/requests.h"
#include "protocol/serializer/proto.h"

// The client of the game server. Each call posts one form at once and never retries. Its callback runs later, on the
// main thread, unless its owner is gone by then; the request itself runs to its end either way.
//
// When a typed request fails, the player is told and the callback is not called.
namespace ServiceProvider {

// Kept for scripts, as engine::Service<ScriptState>(); no request reads them.
struct ScriptState {
  std::string sdkUid;
  int uidTmp = 0;
};

// The token that every request carries, kept in the stored settings. Empty when there is none.
std::string LoginToken();
void SetLoginToken(std::string_view token);

// The game's own requests. An answer without a record calls nothing, and a gift code's refusal is shown as an alert.
// `onFailure` runs when a gift code's request fails, or its answer holds no record that can be read.
void GetGiftCode(engine::Owner owner, std::string code,
                 std::function<void(const ServiceData::ResGiftCodeReward&)> callback,
                 std::function<void()> onFailure = {});
void GetFormTodayCount(engine::Owner owner, std::int64_t sec, std::function<void(int dayNumber)> callback);
void CheckAdWatched(engine::Owner owner, std::function<void(bool watched)> callback);
void GetNowSec(engine::Owner owner, std::function<void(std::int64_t unixSeconds)> callback, bool needLoading);

// A form to any path of the server, with the raw answer or error: no mask, no decoding, no message.
void UrlRequest(engine::Owner owner, std::string_view path, UtilsExtend::FormFiller dataField,
                UtilsExtend::TextCall returnCall, UtilsExtend::TextCall errorCall);

// A typed request whose records are already bytes. The answer handler gets none for an empty answer, and what it throws
// while decoding is logged. `onFailure` follows that, or a failed request.
using AnswerHandler = std::function<void(engine::ByteView)>;
void SendRecord(engine::Owner owner, ServiceData::Url id, const Serializer::ISerializable* request,
                AnswerHandler onAnswer, bool loading, std::function<void()> onFailure = {});

template <class Response>
using ResponseHandler = std::function<void(Serializer::Struct<Response>)>;

// Any typed request, behind a loading mask if asked. The filler and the handler may be empty; the handler gets null for
// an answer without a record.
template <class Request, class Response>
void SendDataToServer(engine::Owner owner, ServiceData::Url id, const std::function<void(Request&)>& filler,
                      ResponseHandler<Response> handler, bool loading, std::function<void()> onFailure = {}) {
  Request request;
  if (filler) filler(request);
  const auto decode = [handler = std::move(handler)](engine::ByteView answer) {
    auto response = answer.empty() ? nullptr : Serializer::Proto::Unmarshal<Response>(answer);
    if (handler) handler(std::move(response));
  };
  SendRecord(owner, id, filler ? &request : nullptr, decode, loading, std::move(onFailure));
}

// The same with no request record.
template <class Response>
void SendDataToServer(engine::Owner owner, ServiceData::Url id, ResponseHandler<Response> handler, bool loading) {
  SendDataToServer<Response, Response>(owner, id, nullptr, std::move(handler), loading);
}

}  // namespace ServiceProvider
