#include "platform/java/desktop_java.h"

#include <thread>

#include "engine/core/service.h"
#include "foundation/utils/phone.h"
#include "support/engine_test.h"

namespace platform {
namespace {

struct Receiver final : engine::Component, engine::JavaReceiver {
  void OnJavaMessage(std::string_view method, const std::string& argument) override {
    // Appends each call, so the text shows the order of the messages as well as their arguments.
    heard += std::string(method) + "(" + argument + ")";
  }

  std::string heard;
};

class DesktopJavaTest : public test::EngineTest {
 protected:
  DesktopJava& java = engine::Provide<engine::JavaBridge>(std::make_unique<DesktopJava>());
};

TEST_F(DesktopJavaTest, AToastGoesToTheLogAndUnknownNamesThrow) {
  UtilsExtend::ShowToast("你好");
  EXPECT_EQ(log.Count("toast: 你好"), 1);
  EXPECT_THROW(java.New("no.such.Class", {}), engine::JavaError);
  EXPECT_THROW(java.CurrentActivity()->Call("finish"), engine::JavaError);
  EXPECT_THROW(java.CurrentActivity()->Call("runOnUiThread", {true}), engine::JavaError);
}

TEST_F(DesktopJavaTest, MessagesReachTheirNodeInTheNextFrame) {
  const Receiver& receiver = engine::Node::Create("Delegate").Add<Receiver>();
  // Joined at once, so all the messages are sent before the first check.
  std::thread([this] {
    java.SendMessage("Delegate", "First", "1");
    // No node has this name. The message is dropped and must not keep the next one from arriving.
    java.SendMessage("Nobody", "Lost");
    java.SendMessage("Delegate", "Second");
  }).join();
  // Sending only queues a message, so nothing is heard until a frame runs.
  EXPECT_EQ(receiver.heard, "");
  RunFrames(2);
  EXPECT_EQ(receiver.heard, "First(1)Second()");
}

}  // namespace
}  // namespace platform
