#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "engine/input/pointers.h"
#include "playtest/script.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace test {

// The whole game, headless, on a data folder that lasts for the test. A logged exception that the test has not taken
// fails it.
class GameTest : public ::testing::Test {
 protected:
  GameTest() { setup.game.dataDir = folder.Path(); }

  ~GameTest() override {
    game.reset();
    for (const std::string& exception : log.TakeExceptions()) ADD_FAILURE() << "logged exception: " << exception;
  }

  // Starts the game by `setup`, after quitting the one that runs. A save is put in place only once.
  void Launch() {
    game.reset();
    game.emplace(setup);
    setup.save.reset();
  }

  // The same, up to the welcome page.
  void Boot() {
    Launch();
    game->Until("WelcomePage");
  }

  // Lets what has just come into view settle, so that it takes taps as Tap would wait for.
  void Settle() { game->Wait(engine::Pointers::kSettleSeconds); }

  // Runs commands as `talvik-playtest script` does, and gives what they print.
  std::string Play(const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream printed;
    playtest::RunScript(*game, script, printed);
    return printed.str();
  }

  // The text of the newest floating message, and of the box in front; empty when there is none.
  std::string Floating() const { return ReadIfShown("floatMsg/Text"); }
  std::string Box() const { return ReadIfShown("tipPage/window/msg"); }

  LogCapture log;
  TempFolder folder;
  playtest::Setup setup;
  std::optional<playtest::HeadlessGame> game;

 private:
  std::string ReadIfShown(std::string_view path) const { return game->FindShown(path) ? game->Read(path) : ""; }
};

}  // namespace test
