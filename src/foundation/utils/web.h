#pragma once

#include <functional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/ports/http.h"

// The form post on which the clients of the game server and the log server stand.
namespace UtilsExtend {

using FormFiller = std::function<void(engine::WebForm&)>;
using TextCall = std::function<void(const std::string&)>;

// A task that posts a form once and waits ten seconds at most. Then it calls back with the answer, or with the error,
// which it also logs. Either callback may be empty. An answer of more than a mebibyte fails as a lost connection does.
engine::Coroutine PostRequest(std::string url, FormFiller dataField, TextCall returnCall, TextCall errorCall);

}  // namespace UtilsExtend
