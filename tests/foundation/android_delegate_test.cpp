#include "foundation/android_delegate.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "platform/java/desktop_java.h"
#include "support/engine_test.h"

namespace {

using engine::Forever;
using testing::ElementsAre;

class AndroidDelegateTest : public test::EngineTest {
 protected:
  // The word is captured by value, because the handler is kept and called after this method has
  // returned.
  AndroidDelegate::LoginHandler Says(std::string word) {
    return [this, word](const std::string& text) { heard.push_back(word + ":" + text); };
  }

  void Verify() {
    AndroidDelegate::Instance().NameVerify(Forever(), [this](VerifyResultType result, const std::string& info) {
      heard.push_back(fmt::format("{}:{}", static_cast<int>(result), info));
    });
  }

  std::vector<std::string> Answers() {
    RunFrames();
    return std::exchange(heard, {});
  }

  // Provided while the fixture is built, before a test first asks for the bridge.
  platform::DesktopJava& java = engine::Provide<engine::JavaBridge>(std::make_unique<platform::DesktopJava>());
  std::vector<std::string> heard;
};

TEST_F(AndroidDelegateTest, AnswersReachTheLastCallersHandlers) {
  AndroidDelegate& bridge = AndroidDelegate::Instance();
  Verify();
  bridge.LoginByRole(Forever(), "", Says("in"), Says("out"));
  EXPECT_THAT(Answers(), ElementsAre("3:", "out:no role was given"));

  bridge.Login(Forever(), Says("first"), nullptr);
  bridge.LoginOneButton(Forever(), Says("second"), nullptr);
  Verify();
  bridge.SelectRole({"server", "role", "user", "channel"});
  Verify();
  java.SendMessage("AndroidDelegate", "NVLoginSuccess", "ignored");
  java.SendMessage("AndroidDelegate", "LoginFailed", "nobody listens");
  // Both logins are answered through "second", since its handlers had replaced the first ones by
  // the time the answers came. The failure message finds a null handler and leaves no entry.
  EXPECT_THAT(Answers(), ElementsAre("second:desktop-player", "second:desktop-player", "1:", "2:role", "0:"));
}

TEST_F(AndroidDelegateTest, ADestroyedBridgeIsMadeAnewWithANewWrapper) {
  const engine::Ref<AndroidDelegate> first = AndroidDelegate::Instance();
  EXPECT_EQ(&AndroidDelegate::Instance(), first.get());
  first->Login(Forever(), nullptr, nullptr);
  first->GetNode().DestroyNow();
  Verify();
  // The login went with the destroyed bridge, so the new one answers 3, as before any login.
  EXPECT_THAT(Answers(), ElementsAre("3:"));
}

}  // namespace
