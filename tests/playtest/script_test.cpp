/*
 * Plays short scripts against a booted game and checks that the message of a failing command gives
 * both its line and its cause.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"

namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using PlaytestScriptTest = test::GameTest;

TEST_F(PlaytestScriptTest, AFailureNamesItsLineAndItsCause) {
  const std::pair<std::string, const char*> kCases[] = {
      {"jump", "unknown command"},
      {"wait soon", "soon is no number"},
      {"wait 1 2", "too many arguments"},
      {"tap", "an argument is missing"},
      {"tap Nowhere", "Nowhere is not shown"},
      {"tap Horizantal/Role", "takes the tap"},  // The welcome page lies over the menu.
      {"read WelcomePage", "is no label"},
      {"type hello", "no input field has the focus"},
      {"stick 1 0 100", "no stick is shown"},
  };
  Boot();
  for (const auto& [command, cause] : kCases) {
    const std::string script = "# A comment.\n\nwait 20  # Another.\n" + command;
    EXPECT_THAT([&] { Play(script); }, ThrowsMessage<playtest::Failure>(AllOf(HasSubstr("line 4"), HasSubstr(cause))));
  }
}

}  // namespace
