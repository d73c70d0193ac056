#pragma once

#include <future>
#include <optional>
#include <string>

namespace engine {

// The port of the login platform's SDK. It may fulfil its futures on any thread; a failure is an exception in one.
class LoginSdk {
 public:
  struct AccessToken {
    std::string value;
  };

  struct Profile {
    std::string userId;
    std::string name;
  };

  virtual ~LoginSdk() = default;

  // Once, before anything else.
  virtual void Init(const std::string& clientId) = 0;

  // The token of an earlier login; it fails when there was none.
  virtual std::future<std::optional<AccessToken>> GetCachedToken() = 0;

  // Shows the platform's login to the player.
  virtual std::future<AccessToken> Login() = 0;

  virtual std::future<Profile> FetchProfile() = 0;
  virtual void Logout() = 0;
};

}  // namespace engine
