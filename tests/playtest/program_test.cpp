#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/storage/database.h"
#include "support/game_test.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the program `talvik-playtest` itself, since what a caller sees of it is its exit status and its last line.
class PlaytestProgramTest : public test::GameTest {
 protected:
  struct Ending {
    int status = -1;
    std::string lastLine;
  };

  // Plays the script on the test's data folder.
  Ending PlayScript(const std::string& script) {
    folder.Write("script", script);
    const std::string command = fmt::format("'{}' script '{}' --data-dir '{}' >'{}' 2>&1",
                                            (setup.game.ShippedFolder().parent_path() / "talvik-playtest").string(),
                                            (folder.Path() / "script").string(), setup.game.dataDir.string(),
                                            (folder.Path() / "output").string());
    const int status = std::system(command.c_str());
    std::string output = folder.Read("output");
    while (output.ends_with('\n')) output.pop_back();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.substr(output.rfind('\n') + 1)};
  }
};

TEST_F(PlaytestProgramTest, ALastSaveThatFailsIsAnErrorHoweverTheScriptEnds) {
  setup.game.dataDir = folder.Path() / "data";
  Boot();
  game.reset();
  EXPECT_EQ(PlayScript("until WelcomePage/Start\nquit\n").status, 0);

  // Another program holds the settings, and every write fails.
  const platform::Database lock(setup.game.dataDir / "settings.db");
  lock.Run("BEGIN IMMEDIATE");
  const std::pair<const char*, const char*> kCases[] = {
      {"until WelcomePage/Start\nquit\n", "the game could not be saved"},
      {"until WelcomePage/Start\n", "the game could not be saved"},
      {"tap Nowhere\n", "line 1: tap Nowhere"},  // The first failure is the one told.
  };
  for (const auto& [script, complaint] : kCases) {
    const Ending ending = PlayScript(script);
    EXPECT_EQ(ending.status, 1) << script;
    EXPECT_THAT(ending.lastLine, StartsWith("talvik-playtest: ")) << script;
    EXPECT_THAT(ending.lastLine, HasSubstr(complaint)) << script;
  }
}

}  // namespace
