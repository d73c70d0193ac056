#include "protocol/net/login_invoker.h"

#include <chrono>
#include <exception>
#include <string_view>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace {

engine::LoginSdk& Sdk() { return engine::Service<engine::LoginSdk>(); }

template <class T>
bool IsPending(const std::future<T>& answer) {
  return answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

// An error's kind and message, and, as its trace, those of the errors that it was raised in answer to.
std::string FullText(const std::exception& error) {
  // What std::throw_with_nested raises is a type of the library's that wraps the one given to it.
  constexpr std::string_view kNested = "std::_Nested_exception<";
  std::string kind = engine::TypeName(typeid(error));
  if (kind.starts_with(kNested) && kind.ends_with('>')) {
    kind = kind.substr(kNested.size(), kind.size() - kNested.size() - 1);
  }

  std::string text = kind + ": " + error.what();
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    text += "\n ---> " + FullText(cause);
  } catch (...) {
    text += "\n ---> an error of unknown kind";
  }
  return text;
}

}  // namespace

void LoginInvoker::Login() { engine::StartCoroutine(engine::Forever(), TryPlatformLogin()); }

engine::Coroutine LoginInvoker::TryPlatformLogin() {
  if (!_loginInit) {
    Sdk().Init(clientId);
    _loginInit = true;
  }

  std::optional<AccessToken> token;
  bool hasCachedLogin = true;
  try {
    auto cached = Sdk().GetCachedToken();
    while (IsPending(cached)) co_await engine::NextFrame();
    token = cached.get();
  } catch (const std::exception&) {
    hasCachedLogin = false;
  }

  if (!hasCachedLogin) {
    try {
      auto asked = Sdk().Login();
      while (IsPending(asked)) co_await engine::NextFrame();
      token = asked.get();
    } catch (const std::exception& error) {
      onError.Emit(FullText(error));
      co_return;
    }
  }

  auto profile = Sdk().FetchProfile();
  while (IsPending(profile)) co_await engine::NextFrame();
  loginCallBack.Emit(token, profile.get());
  engine::LogError("invoke event");  // Plain information, at the level it has always had.
}

void LoginInvoker::Logout() { Sdk().Logout(); }
