#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "desktop.h"
#include "engine/core/files.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "gamedata/save/data_base.h"
#include "platform/display/window_display.h"
#include "platform/storage/database.h"
#include "support/game_test.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr double kSettleSeconds = 0.3;

// Under the address sanitizer the graphics driver crawls, and is reported for what it keeps; SDL then draws by itself.
#ifdef __SANITIZE_ADDRESS__
constexpr std::string_view kDrawing = "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0";
#else
constexpr std::string_view kDrawing = "";
#endif

// Runs the program `talvik` itself. The headless game plays along on a folder of its own, and so tells where each
// button is and what the window has to show before that button is clicked.
class ProgramTest : public test::GameTest {
 protected:
  ProgramTest() { setup.game.dataDir = folder.Path() / "headless"; }

  std::unique_ptr<test::Process> Run(const std::string& environment, const std::string& options = "") {
    return RunOn(DataDir(), environment, options);
  }

  std::unique_ptr<test::Process> RunOn(const std::filesystem::path& dataDir, const std::string& environment,
                                       const std::string& options = "") {
    const std::string command =
        fmt::format("env -u WAYLAND_DISPLAY {} SDL_AUDIODRIVER=dummy '{}' --data-dir '{}' {}", environment,
                    (setup.game.ShippedFolder().parent_path() / "talvik").string(), dataDir.string(), options);
    return std::make_unique<test::Process>(command, folder.Path() / fmt::format("{}.log", ++_runs));
  }

  void Open() {
    if (!desktop) desktop.emplace(folder.Path());
    program = Run(fmt::format("DISPLAY={} {}", desktop->Name(), kDrawing));
  }

  // Waits until the window shows the node as the headless game does, and then as long as a click on what has just
  // come into view goes nowhere. Gives its centre.
  glm::ivec2 See(std::string_view path) {
    constexpr int kHalfSide = 16;
    const engine::Vec2 center = game->CenterOf(game->Until(path));
    const glm::ivec2 pixel(center.x, engine::Screen::kDesignHeight - center.y);
    const platform::Picture picture = game->Capture();
    if (!test::Eventually([&] { return desktop->Shows(picture, pixel, kHalfSide); })) {
      throw std::runtime_error(fmt::format("the window does not show {}:\n{}", path, program->Output()));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(engine::Pointers::kSettleSeconds));
    return pixel;
  }

  void Click(std::string_view path) {
    const glm::ivec2 pixel = See(path);
    desktop->Mouse(fmt::format("mousemove {} {} click 1 mousemove 0 0", pixel.x, pixel.y));
    game->Tap(path);
    engine::TheInput().Push(engine::WindowInput::MouseLeft);
    game->Wait(kSettleSeconds);
  }

  // Drags the stick until the hero, who runs ahead of the camera, has left the middle of the screen.
  void Steer() {
    const glm::ivec2 stick = See("SteeringWheelArea/SteeringWheel");
    const platform::Picture atRest = game->Capture();
    desktop->Mouse(fmt::format("mousemove {} {} mousedown 1 mousemove_relative 80 0", stick.x, stick.y));
    EXPECT_TRUE(test::Eventually([&] { return !desktop->Shows(atRest, atRest.Size() / 2, 16); }));
    desktop->Mouse("mouseup 1 mousemove 0 0");
  }

  void ExpectCleanExit() {
    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_THAT(program->Output(), Not(HasSubstr("[exception]")));
  }

  // Goes on headless from what the program has stored.
  void BootOnItsSave() {
    setup.game.dataDir = DataDir();
    Boot();
  }

  std::filesystem::path DataDir() const { return folder.Path() / "real"; }

  // From now on the program is a copy whose shipped data has lost a file, and so is the headless game's.
  void InstallWithout(const std::filesystem::path& shippedFile) {
    namespace fs = std::filesystem;
    const fs::path built = setup.game.ShippedFolder().parent_path();
    const fs::path installed = folder.Path() / "installed";
    fs::create_directories(installed);
    fs::copy_file(built / "talvik", installed / "talvik");
    fs::copy(built / "data", installed / "data", fs::copy_options::recursive);
    fs::remove(installed / "data" / shippedFile);
    setup.game.shippedFolder = installed / "data";
  }

  // The failure box, as a program shows it when its start has failed.
  std::optional<test::Desktop::ShownWindow> Box() const {
    for (const test::Desktop::ShownWindow& window : desktop->Windows()) {
      if (window.title == "Talvik" && window.isDialog) return window;
    }
    return std::nullopt;
  }

  std::optional<test::Desktop> desktop;
  std::unique_ptr<test::Process> program;

 private:
  int _runs = 0;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneLineAndAnErrorStatus) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", "no display"}, {"--fast", "--fast"}, {"--game-server nowhere", "is not HOST:PORT"}};
  for (const auto& [options, complaint] : kCases) {
    const auto process = Run("-u DISPLAY", options);
    EXPECT_GT(process->Wait(), 0);
    EXPECT_THAT(process->Output(), HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(process->Output(), '\n'), 1) << process->Output();
  }
}

TEST_F(ProgramTest, ASecondGameOnTheSameFolderIsRefused) {
  BootOnItsSave();
  const auto second = Run("-u DISPLAY");
  EXPECT_EQ(second->Wait(), 1);
  EXPECT_THAT(second->Output(), HasSubstr(DataDir().string()));
  EXPECT_EQ(std::ranges::count(second->Output(), '\n'), 1) << second->Output();
}

// A player who starts the game from a menu sees no standard error.
TEST_F(ProgramTest, AStartThatFailsShowsItsLineInABoxUntilItIsClosed) {
  BootOnItsSave();  // As a second game would, the headless one holds the folder.
  const auto isShown = [this] { return std::ranges::count(desktop->Titles(), "Talvik") == 1; };
  for (const bool isClosed : {true, false}) {
    Open();
    ASSERT_TRUE(test::Eventually([&] { return isShown() || program->HasEnded(); })) << program->Output();
    ASSERT_FALSE(program->HasEnded()) << program->Output();
    const std::string line = program->Output();
    EXPECT_THAT(line, testing::StartsWith("talvik: another game is already running on the data folder"));
    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
    EXPECT_TRUE(isShown()) << "the program does not wait for the player";

    if (isClosed) {
      desktop->CloseWindows();
      EXPECT_EQ(program->Wait(), 1);
      EXPECT_EQ(program->Output(), line);
    } else {
      // As at any other time, a key in the terminal ends it.
      program->Interrupt();
      EXPECT_EQ(program->Wait(), std::nullopt);
      EXPECT_TRUE(program->HasEnded());
      EXPECT_TRUE(test::Eventually([&] { return !isShown(); }));
    }
  }

  // What the command line gets wrong is told on it alone.
  program = Run(fmt::format("DISPLAY={}", desktop->Name()), "--fast");
  EXPECT_GT(program->Wait(), 0);
  EXPECT_EQ(std::ranges::count(program->Output(), '\n'), 1) << program->Output();
}

// The box grows with its longest line, which would make it wider than the screen. Its lines fit the smallest window.
TEST_F(ProgramTest, TheBoxOfAFailedStartBreaksItsLineToFitTheSmallestWindow) {
  namespace fs = std::filesystem;
  desktop.emplace(folder.Path());
  const std::string base = (folder.Path() / "").string();
  const fs::path kDataFolders[] = {
      folder.Path() / "a-file",
      base + fmt::format("{:-<{}}", "saves/of/the/game/", 95 - base.size()),  // 95 characters.
      folder.Path() / std::string(150, 'x'),                                  // Nowhere to break.
  };
  for (const fs::path& dataFolder : kDataFolders) {
    SCOPED_TRACE(dataFolder.string());
    fs::create_directories(dataFolder.parent_path());
    engine::WriteFile(dataFolder, "");  // Not a folder, so the start fails.
    program = RunOn(dataFolder, fmt::format("DISPLAY={}", desktop->Name()));
    ASSERT_TRUE(test::Eventually([&] { return Box() || program->HasEnded(); })) << program->Output();
    const std::optional<test::Desktop::ShownWindow> box = Box();
    ASSERT_TRUE(box) << program->Output();
    EXPECT_LE(box->size.x, platform::WindowDisplay::kSmallestWidth);
    EXPECT_LE(box->size.y, platform::WindowDisplay::kSmallestHeight);

    desktop->CloseWindows();
    EXPECT_EQ(program->Wait(), 1);
    const std::string output = program->Output();
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_THAT(output, HasSubstr(dataFolder.string() + ": Not a directory"));
  }
}

// What the player has interrupted is not told in a box, even if the start then fails. Here the start waits for the
// display until the interrupt has come, and then fails since the copy has lost the first scene.
TEST_F(ProgramTest, AStartThatFailsAfterAnInterruptShowsNoBox) {
  namespace fs = std::filesystem;
  InstallWithout("AssetBundles/scenes_p");
  desktop.emplace(folder.Path());
  desktop->Pause();
  program = Run(fmt::format("DISPLAY={} {}", desktop->Name(), kDrawing));
  const bool isStarting =
      test::Eventually([&] { return fs::exists(DataDir() / "settings.db") || program->HasEnded(); });
  program->Interrupt();
  desktop->Resume();
  ASSERT_TRUE(isStarting);

  ASSERT_TRUE(test::Eventually([&] { return Box() || program->HasEnded(); })) << program->Output();
  if (Box()) {
    ADD_FAILURE() << "the box of an interrupted start";
    desktop->CloseWindows();
  }
  EXPECT_EQ(program->Wait(), 1);
  const std::string output = program->Output();
  EXPECT_THAT(output, testing::StartsWith("talvik: ")) << output;
  EXPECT_THAT(output, HasSubstr("scenes_p"));
  EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST_F(ProgramTest, ASaveThatFailsAtTheEndIsOneLineAndAnErrorStatus) {
  Boot();
  Open();
  See("zhengce/Yes");
  {
    const platform::Database lock(DataDir() / "settings.db");
    lock.Run("BEGIN IMMEDIATE");
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 1);
  }
  const std::string output = program->Output();
  const std::string lastLine = output.substr(output.rfind('\n', output.size() - 2) + 1);
  EXPECT_THAT(lastLine, testing::StartsWith("talvik: the game could not be saved")) << output;
  EXPECT_THAT(lastLine, HasSubstr("database is locked"));
}

// A copy of the program whose shipped data has lost a bundle. The built-in server serves that same folder, so the
// update cannot go on, and the player has nothing to do but leave.
TEST_F(ProgramTest, LeavingADamagedInstallIsOneLineAndAnErrorStatus) {
  InstallWithout("AssetBundles/image_p");

  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "退出游戏" : "the window closed");
    Launch();
    Open();
    const glm::ivec2 cancel = See("Dialog/btnCancel");
    if (byButton) {
      desktop->Mouse(fmt::format("mousemove {} {} click 1", cancel.x, cancel.y));
    } else {
      desktop->CloseWindows();
    }
    EXPECT_EQ(program->Wait(), 1);
    const std::string output = program->Output();
    const std::string lastLine = output.substr(output.rfind('\n', output.size() - 2) + 1);
    EXPECT_THAT(lastLine, testing::StartsWith("talvik: the game's files are damaged")) << output;
    EXPECT_THAT(lastLine, HasSubstr("image_p"));
  }
}

class ProgramSignalTest : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ProgramSignalTest, SavesAndExitsCleanly) {
  Boot();
  Open();
  Click("zhengce/Yes");
  See("zhengce/Yes");
  program->Signal(GetParam());
  ExpectCleanExit();

  BootOnItsSave();
  EXPECT_TRUE(DataBase::GetRoleData().IsZhengCe);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramSignalTest, ::testing::Values(SIGINT, SIGTERM));

TEST_F(ProgramTest, AMousePlaysFromTheUpdateThroughARunAndTheMenusAndFindsItsSaveAgain) {
  Boot();
  Open();
  for (const char* path : {"zhengce/Yes", "WelcomePage/Start", "Horizantal/StartGame", "StartGame/StartBtn"})
    Click(path);
  Steer();
  for (const char* path : {"GameInfo/Pause", "PopUp/Restart", "Horizantal/Level", "Horizantal/Talent"}) Click(path);
  See("Detail/AdBtn");
  desktop->CloseWindows();
  ExpectCleanExit();

  // The agreement is remembered, so this time Start alone leads into the menu.
  Boot();
  Open();
  Click("WelcomePage/Start");
  See("Horizantal/StartGame");
  desktop->CloseWindows();
  ExpectCleanExit();
}

}  // namespace
