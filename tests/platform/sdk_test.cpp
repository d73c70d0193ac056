/*
 * Checks what the desktop login and minor protection kits answer, at once or from another thread,
 * with login results read from LoginInvoker's signals after RunFrames and the protection kit's
 * from the callbacks given to Init.
 */
#include <thread>

#include "platform/sdk/desktop_login_sdk.h"
#include "platform/sdk/desktop_minor_protection.h"
#include "protocol/net/login_invoker.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using SdkTest = test::EngineTest;

TEST_F(SdkTest, TheLocalProfileLogsInOnceAndIsRememberedAfterThat) {
  auto& sdk = engine::Provide<engine::LoginSdk>(std::make_unique<DesktopLoginSdk>());
  LoginInvoker& invoker = LoginInvoker::Instance();
  std::string outcome;
  invoker.loginCallBack.Connect(engine::Forever(), [&](const auto&, const auto& profile) { outcome = profile.userId; });
  invoker.onError.Connect(engine::Forever(), [&](const std::string& error) { outcome = error; });
  const auto logIn = [&](std::optional<std::string> error) {
    sdk.loginError = std::move(error);
    invoker.Login();
    RunFrames();
    // Clearing the outcome makes a login that reports nothing give an empty text, not the previous
    // result.
    return std::exchange(outcome, "");
  };

  for (const bool fromThread : {false, true}) {
    sdk.answersFromThread = fromThread;
    EXPECT_EQ(logIn("offline"), "std::runtime_error: offline");
    EXPECT_EQ(logIn(std::nullopt), "local");
    // The profile is remembered by now, so the error set in the kit no longer matters. Logout
    // forgets it, and the second round has to log in afresh.
    EXPECT_EQ(logIn("offline"), "local");
    invoker.Logout();
  }
}

TEST_F(SdkTest, TheKitAdmitsUnlessItIsToldOtherwise) {
  DesktopMinorProtection kit;
  int code = 0;
  std::thread::id failedOn;
  kit.Init(
      "game", [&](const auto& message) { code = message.code; },
      [&](const std::string&) { failedOn = std::this_thread::get_id(); });
  kit.Startup(false, "user");
  EXPECT_EQ(code, 500);

  kit.answer = "offline";
  kit.answersFromThread = true;
  kit.Startup(false, "user");
  // A default id belongs to no thread, so this shows that the callback ran at all, and the next
  // line that it ran elsewhere.
  EXPECT_NE(failedOn, std::thread::id());
  EXPECT_NE(failedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform
