#pragma once

#include <optional>
#include <string>

#include "engine/ports/login_sdk.h"

namespace platform {

// Stands in for the login platform with one local profile, which logs in without asking the player anything.
class DesktopLoginSdk final : public engine::LoginSdk {
 public:
  void Init(const std::string& client) override { clientId = client; }
  std::future<std::optional<AccessToken>> GetCachedToken() override;
  std::future<AccessToken> Login() override;
  std::future<Profile> FetchProfile() override;
  void Logout() override { cachedToken.reset(); }

  Profile profile{"local", "玩家"};
  std::optional<AccessToken> cachedToken;  // Set by a login.

  // While one of these is set, its call fails with that text.
  std::optional<std::string> loginError;
  std::optional<std::string> profileError;

  // Whether the answers come from a thread of their own. Each call waits for its own either way, so that runs repeat.
  bool answersFromThread = false;

  std::string clientId;

 private:
  template <class T>
  std::future<T> Answer(T value, const std::optional<std::string>& error) const;
};

}  // namespace platform
