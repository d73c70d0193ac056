/*
 * Switches between a login form and a register form, and opens and closes a notice. OnCreate looks
 * up the three pages before it binds any button inside them, since the binding goes through those
 * references. The main button of either form runs the same length check, whose only outcome is a
 * message when a field fails.
 */
#include "menus/welcome/login_page.h"

#include "engine/core/utf8.h"
#include "engine/ports/device.h"
#include "engine/scene/node.h"
#include "engine/widgets/input_field.h"
#include "foundation/player_cache.h"
#include "foundation/utils/phone.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"

namespace {

using engine::InputField;

// In text units.
constexpr std::size_t kShortestEntry = 4;
constexpr std::size_t kLongestAccount = 10;
constexpr std::size_t kLongestPassword = 20;

bool HasValidLength(const InputField& field, std::size_t longest) {
  // Counted in UTF-16 units, so a character outside the basic plane counts as two, and two such
  // emoji already reach the minimum of four.
  const std::size_t length = engine::Utf16Length(field.GetText());
  return length >= kShortestEntry && length <= longest;
}

void CheckForm(const engine::Node& form) {
  // Returning here keeps it to one message when both fields are wrong.
  if (!HasValidLength(form.Get<InputField>("account"), kLongestAccount)) return ExtentOfTips::Fly("账号不正确");
  if (!HasValidLength(form.Get<InputField>("passwd"), kLongestPassword)) ExtentOfTips::Fly("密码不正确");
}

}  // namespace

void LoginPage::LoginPageEvent() {
  EnterPage->Get<InputField>("account").SetText(PlayerCache::RestoreFromSettings<std::string>("localAccount"));
  EnterPage->Get<InputField>("passwd").SetText(PlayerCache::RestoreFromSettings<std::string>("localPasswd"));
  Extend::Btn(this, EnterPage->Get("Device"), [] {
    UtilsExtend::CopyToClibord(engine::TheDevice().facts.uniqueId);
    ExtentOfTips::Fly("已黏贴设备号，如遇到账号丢失可凭此找回");
  });
  Extend::Btn(this, EnterPage->Get("RegisterBtn"), [this] { ShowForm(true); });
  Extend::Btn(this, EnterPage->Get("LoginBtn"), [this] { CheckForm(*EnterPage); });
}

void LoginPage::RegisterPageEvent() {
  Extend::Btn(this, RegisterPage->Get("BackBtn"), [this] { ShowForm(false); });
  Extend::Btn(this, RegisterPage->Get("ConfirmBtn"), [this] { CheckForm(*RegisterPage); });
}

void LoginPage::OnCreate() {
  EnterPage = GetNode().Get("EnterPage");
  RegisterPage = GetNode().Get("RegisterPage");
  NoticePage = GetNode().Get("NoticePage");
  Extend::Btn(this, GetNode().Get("NoticeBtn"), [this] { NoticePage->SetActive(true); });
  for (const char* closer : {"bg", "page/Confirm"}) {
    Extend::Btn(this, NoticePage->Get(closer), [this] { NoticePage->SetActive(false); });
  }
  LoginPageEvent();
  RegisterPageEvent();
}

// Both pages are set together, so that one form is active and the other is not.
void LoginPage::ShowForm(bool isRegistering) {
  RegisterPage->SetActive(isRegistering);
  EnterPage->SetActive(!isRegistering);
}
