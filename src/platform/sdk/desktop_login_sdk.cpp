#include "platform/sdk/desktop_login_sdk.h"

#include <stdexcept>

namespace platform {

template <class T>
std::future<T> DesktopLoginSdk::Answer(T value, const std::optional<std::string>& error) const {
  std::future<T> answer = std::async(answersFromThread ? std::launch::async : std::launch::deferred, [value, error] {
    if (error) throw std::runtime_error(*error);
    return value;
  });
  answer.wait();
  return answer;
}

std::future<std::optional<engine::LoginSdk::AccessToken>> DesktopLoginSdk::GetCachedToken() {
  return Answer(cachedToken, cachedToken ? std::nullopt : std::optional<std::string>("nobody is logged in"));
}

std::future<engine::LoginSdk::AccessToken> DesktopLoginSdk::Login() {
  const AccessToken token{profile.userId};
  if (!loginError) cachedToken = token;
  return Answer(token, loginError);
}

std::future<engine::LoginSdk::Profile> DesktopLoginSdk::FetchProfile() { return Answer(profile, profileError); }

}  // namespace platform
