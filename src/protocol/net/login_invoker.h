#pragma once

#include <optional>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/ports/login_sdk.h"

// Logs the player in at the game platform: with the login that its SDK has cached, or else by asking the player. There
// is one, and its signals fire on the main thread whichever thread the SDK answers on.
class LoginInvoker {
 public:
  using AccessToken = engine::LoginSdk::AccessToken;
  using Profile = engine::LoginSdk::Profile;

  static LoginInvoker& Instance() { return engine::Service<LoginInvoker>(); }

  // Returns at once; the outcome comes through the signals. A profile that cannot be fetched is only logged.
  void Login();
  engine::Coroutine TryPlatformLogin();

  void Logout();

  // Handed to the SDK by the first login.
  std::string clientId;

  engine::Signal<const std::optional<AccessToken>&, const Profile&> loginCallBack;

  // The failed login's whole error: its kind, its message and the errors that led to it.
  engine::Signal<const std::string&> onError;

 private:
  bool _loginInit = false;
};
