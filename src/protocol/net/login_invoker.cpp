#include "protocol/net/login_invoker.h"

#include <chrono>

#include "engine/core/log.h"

namespace {

engine::LoginSdk& Sdk() { return engine::Service<engine::LoginSdk>(); }

template <class T>
bool IsPending(const std::future<T>& answer) {
  return answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

}  // namespace

void LoginInvoker::Login() { engine::StartTask(engine::Forever(), TryPlatformLogin()); }

engine::Task LoginInvoker::TryPlatformLogin() {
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
      onError.Emit(error.what());
      co_return;
    }
  }

  auto profile = Sdk().FetchProfile();
  while (IsPending(profile)) co_await engine::NextFrame();
  loginCallBack.Emit(token, profile.get());
  engine::LogError("invoke event");  // Plain information, at the level it has always had.
}

void LoginInvoker::Logout() { Sdk().Logout(); }
