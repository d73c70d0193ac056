#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

// The first page of the game scene. It makes the main menu behind itself and starts the platform's login, and it gives
// way once the player has accepted the agreement and passed the age check.
class Welcome final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Gives a save that owns no role its first one.
  void InitGameData();

  // Asks the minor-protection kit whether that user may play; one of the actions follows on the main thread. A build
  // without the login platform's marker has no such check, and succeeds at once.
  void AntiAddiction(const std::string& sdkName, const Action& success, const Action& error);

  std::string clientId;  // The game's id at the login platform.

 private:
  void OnCreate() override;

  void BindAgreement();
  void BindNotice();
  void StartLogin();
  void Start();
};
