#pragma once

#include <cerrno>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "platform/system/system_entropy.h"
#include "support/game_test.h"

namespace test {

// The whole game, from a save that the test prepares in `start`.
class MenuTest : public GameTest {
 protected:
  MenuTest() { start.IsZhengCe = true; }

  // Starts the game from that save, goes past the welcome page and opens a tab.
  void Enter(const std::string& tab = "Horizantal/Role") {
    setup.save = DataBase::RoleDataToString(start);
    Resume(tab);
  }

  // The same, with what the last start saved.
  void Resume(const std::string& tab) {
    Boot();
    Play("tap WelcomePage/Start\nwait 100\ntap " + tab);
  }

  static DataBase::RoleData& Save() { return DataBase::GetRoleData(); }

  // The commands show that floating message, and leave the save as it was.
  void ExpectRefusal(const std::string& commands, const std::string& message) {
    SCOPED_TRACE(commands);
    game->Wait(kMessageSeconds);
    const std::string before = game->StoredSave();
    Play(commands);
    EXPECT_EQ(Floating(), message);
    EXPECT_EQ(game->StoredSave(), before);
  }

  // Taps a button that shows an ad, and sits through it. `meanwhile` runs while it plays.
  void WatchAd(
      const std::string& button, const std::function<void()>& meanwhile = [] {}) {
    LetAdCooldownPass();
    Play("tap " + button + "\nuntil AdCard");
    meanwhile();
    game->RunUntil([this] { return !game->FindShown("AdCard"); });
    game->Wait(0.2);
  }

  void LetAdCooldownPass() { game->Wait(61); }

  // From the next start on, the system's random source is as a sandbox leaves it that filters the system call and
  // hides the device file, until `hasRandomNumbers` gives the call back.
  void TakeAwayRandomNumbers() {
    hasRandomNumbers = false;
    setup.beforeFirstScene = [this] {
      const auto call = [this](std::span<std::byte> into) -> ssize_t {
        if (hasRandomNumbers) return platform::SystemEntropy::AskKernel(into);
        errno = EPERM;
        return -1;
      };
      engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>(call, "/nonexistent/urandom"));
    };
  }

  Data::RoleData start;
  bool hasRandomNumbers = true;

 private:
  static constexpr double kMessageSeconds = 3;
};

}  // namespace test
