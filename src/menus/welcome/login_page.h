#pragma once

#include "engine/scene/component.h"

// The account page: a login form, a register form and a notice. It only checks the lengths of what is typed, and sends
// and stores nothing. The game itself never opens it; its template is "LoginPage".
class LoginPage final : public engine::Component {
 public:
  // Bind the two forms; the first also fills its fields from the stored settings.
  void LoginPageEvent();
  void RegisterPageEvent();

  engine::Ref<engine::Node> EnterPage;
  engine::Ref<engine::Node> RegisterPage;
  engine::Ref<engine::Node> NoticePage;

 private:
  void OnCreate() override;

  void ShowForm(bool isRegistering);
};
