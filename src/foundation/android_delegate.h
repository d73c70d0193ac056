#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/ports/java_bridge.h"
#include "engine/scene/component.h"

enum class VerifyResultType : std::int32_t { LoginSuccess, UserSuccess, GameSuccess, Fail };

// The role that the player has chosen.
struct RoleInfo {
  std::string ServerID;
  std::string RoleID;
  std::string SdkUID;
  std::string ChannelID;
};

// The scripts' way to the application's Java login wrapper. Each call replaces the handlers of the last one of its
// kind; an answer leaves them set, so a repeated answer runs its handler again.
class AndroidDelegate final : public engine::Component, public engine::JavaReceiver {
 public:
  static constexpr const char* kWrapperClass = "com.game.movarolink.LibMain";

  // For a login that succeeds the text is the SDK's user id, for one that fails the reason.
  using LoginHandler = std::function<void(const std::string&)>;
  using VerifyHandler = std::function<void(VerifyResultType, const std::string&)>;

  // Made on first use, together with the wrapper. It stays across scenes.
  static AndroidDelegate& Instance();

  void Login(engine::Owner owner, LoginHandler loginSucc, LoginHandler loginFail);
  void LoginOneButton(engine::Owner owner, LoginHandler loginSucc, LoginHandler loginFail);
  void LoginByRole(engine::Owner owner, const std::string& roleID, LoginHandler loginSucc, LoginHandler loginFail);
  void SelectRole(const RoleInfo& roleInfo);

  // Only GameSuccess comes with a text.
  void NameVerify(engine::Owner owner, VerifyHandler nameVerif);

  void OnJavaMessage(std::string_view method, const std::string& argument) override;

 private:
  void OnDestroy() override;

  void SetLoginHandlers(engine::Owner owner, LoginHandler loginSucc, LoginHandler loginFail);

  engine::JavaRef _libMainInstance;
  engine::Callback<const std::string&> _loginSuccHandler;
  engine::Callback<const std::string&> _loginFailHandler;
  engine::Callback<VerifyResultType, const std::string&> _nameVerifyHandler;
};
