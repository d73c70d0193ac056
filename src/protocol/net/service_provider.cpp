/*
 * Turns typed calls into forms posted to the game server and brings the decoded answers back to
 * their callers. The short calls fill a request and pass through the SendDataToServer templates,
 * which wrap the handler in a decoder; SendRecord then builds the form, and PostRequest starts it
 * as a coroutine. UrlRequest goes to PostRequest directly with a form of the caller's own. The
 * caller's owner guards the callbacks, while the request itself belongs to the interface's task
 * owner.
 */
#include "protocol/net/service_provider.h"

#include <exception>

#include <fmt/core.h>

#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/ports/device.h"
#include "engine/ports/settings_store.h"
#include "foundation/build_settings.h"
#include "foundation/player_cache.h"
#include "foundation/utils/bytes.h"
#include "foundation/utils/text.h"
#include "protocol/net/net_ui.h"

namespace ServiceProvider {
namespace {

using ServiceData::Url;
using UtilsExtend::FormFiller;
using UtilsExtend::TextCall;

constexpr std::string_view kTokenKey = "deviceTokenUser";
constexpr float kMaskSeconds = 10;

NetUi& Ui() { return engine::Service<NetUi>(); }

// Ends the mask first, so that it is gone even if `call` throws. `call` must not be empty: the
// wrapper would hide that from a test, and running it would throw. UrlRequest, whose calls may be
// empty, therefore asks for no mask.
TextCall After(NetUi::EndMask endMask, TextCall call) {
  return [endMask = std::move(endMask), call = std::move(call)](const std::string& text) {
    endMask();
    call(text);
  };
}

void PostRequest(std::string_view path, FormFiller dataField, TextCall returnCall, TextCall errorCall,
                 bool needLoading) {
  // Success and failure share one mask, so whichever comes ends it before the timeout.
  if (needLoading) {
    const NetUi::EndMask endMask = Ui().Loading("请求数据中...", kMaskSeconds);
    returnCall = After(endMask, std::move(returnCall));
    errorCall = After(endMask, std::move(errorCall));
  }
  const std::string url = fmt::format("http://{}/{}", engine::Service<BuildSettings>().gameServer, path);
  // Started on the interface's owner and not the caller's, so a caller that goes away does not cut
  // the request short.
  engine::StartCoroutine(Ui().TaskOwner(), UtilsExtend::PostRequest(url, std::move(dataField), std::move(returnCall),
                                                                    std::move(errorCall)));
}

// A handler that passes one field of the response on.
template <class Response, class Field>
ResponseHandler<Response> Passing(Field Response::*field, std::function<void(Field)> callback) {
  // An answer without a record stops here. CheckAdWatched, for one, then leaves its callback
  // uncalled; it does not report false.
  return [field, callback = std::move(callback)](const Serializer::Struct<Response>& response) {
    if (response && callback) callback((*response).*field);
  };
}

}  // namespace

std::string LoginToken() {
  try {
    return PlayerCache::RestoreFromSettings<std::string>(kTokenKey);
  } catch (const engine::DamagedSetting& damage) {
    // Or no request would ever go out again.
    engine::LogError(fmt::format("{}; it was set aside as \"{}\"", damage.what(), PlayerCache::SetAside(kTokenKey)));
    return "";
  }
}

void SetLoginToken(std::string_view token) { PlayerCache::StoreInSettings(kTokenKey, token); }

void GetGiftCode(engine::Owner owner, std::string code,
                 std::function<void(const ServiceData::ResGiftCodeReward&)> callback, std::function<void()> onFailure) {
  // The filler may hold `code` by reference because it runs before SendDataToServer returns.
  // `onFailure` is needed twice: the handler runs it for an answer without a record, which
  // SendRecord does not count as a failure, and SendRecord runs it for the rest.
  SendDataToServer<ServiceData::ReqGiftCodeReward, ServiceData::ResGiftCodeReward>(
      owner, Url::GiftCodeReward, [&](auto& request) { request.Code = code; },
      [callback = std::move(callback), onFailure](const auto& response) {
        if (!response) {
          if (onFailure) onFailure();
        } else if (response->Msg && !response->Msg->empty()) {
          // A refusal is still an answer, so neither `callback` nor `onFailure` runs.
          Ui().Alert(*response->Msg);
        } else if (callback) {
          callback(*response);
        }
      },
      true, onFailure);
}

void GetFormTodayCount(engine::Owner owner, std::int64_t sec, std::function<void(int)> callback) {
  // Only the request type is spelled out; the response type follows from the class of the member
  // pointer.
  SendDataToServer<ServiceData::ReqCheckFromTodayCount>(
      owner, Url::CheckFromTodayCount, [sec](auto& request) { request.Sec = sec; },
      Passing(&ServiceData::ResCheckFromTodayCount::DayNumber, std::move(callback)), true);
}

void CheckAdWatched(engine::Owner owner, std::function<void(bool)> callback) {
  SendDataToServer(owner, Url::CheckAdWatched, Passing(&ServiceData::ResCheckAdWatched::Watched, std::move(callback)),
                   true);
}

void GetNowSec(engine::Owner owner, std::function<void(std::int64_t)> callback, bool needLoading) {
  SendDataToServer(owner, Url::ServerTimeNow, Passing(&ServiceData::ResServerTimeNow::Sec, std::move(callback)),
                   needLoading);
}

void UrlRequest(engine::Owner owner, std::string_view path, FormFiller dataField, TextCall returnCall,
                TextCall errorCall) {
  // Only a call that is there gets bound to the owner. Wrapping an empty one would make it look
  // set to the code that receives it.
  if (returnCall) returnCall = engine::Callback<const std::string&>(owner, std::move(returnCall));
  if (errorCall) errorCall = engine::Callback<const std::string&>(owner, std::move(errorCall));
  PostRequest(path, std::move(dataField), std::move(returnCall), std::move(errorCall), false);
}

void SendRecord(engine::Owner owner, Url id, const Serializer::ISerializable* request, AnswerHandler onAnswer,
                bool loading, std::function<void()> onFailure) {
  const engine::Device& device = engine::TheDevice();
  engine::WebForm form;
  // Without a request record the form has no "data" field at all, which differs from sending an
  // empty record.
  if (request) form.AddField("data", UtilsExtend::ToBase64(Serializer::Proto::Marshal(request)));
  form.AddField("device", device.facts.uniqueId);
  form.AddField("version", std::to_string(UtilsExtend::FindDigit(device.application.version)));
  // Looked up for each request, so a token from SetLoginToken goes out with the next one.
  form.AddField("token", LoginToken());

  // Tests the owner when it runs, not now, since `failed` below is not bound to the owner.
  const auto giveUp = [owner, onFailure = std::move(onFailure)] {
    if (owner && onFailure) onFailure();
  };
  // A handler that succeeds returns from inside the try, so giveUp is reached only after an
  // exception. That includes one thrown by the caller's own callback, which runs within onAnswer.
  const auto answered = [id, onAnswer = std::move(onAnswer), giveUp](const std::string& answer) {
    try {
      return onAnswer(UtilsExtend::Base64ToBytes(answer));
    } catch (const std::exception& error) {  // Not only a FormatError: a caller must hear of any failure.
      engine::LogError(fmt::format("cannot read the answer to request {}: {}", static_cast<int>(id), error.what()));
    }
    giveUp();
  };
  // Left unbound on purpose of the message: the player is told of the failure even when the caller
  // is gone, and giveUp checks the owner for itself.
  const auto failed = [giveUp](const std::string& error) {
    engine::LogError(error);
    Ui().Fly("服务器链接失败，请稍后重试");
    giveUp();
  };
  // The form is complete by now and captured by value, as the coroutine may ask for it after this
  // function has returned.
  PostRequest(
      fmt::format("gameRequest/{}", static_cast<int>(id)), [form](engine::WebForm& empty) { empty = form; },
      engine::Callback<const std::string&>(owner, answered), failed, loading);
}

}  // namespace ServiceProvider
