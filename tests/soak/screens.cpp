/*
 * Walks a headless game from whatever it shows back to the page where a run starts. A table,
 * ordered front to back, pairs a path that gives a screen away with one step that leaves it.
 * WalkOut looks the table up afresh before each step, so it keeps no record of where it has been
 * and can begin anywhere.
 */
#include "screens.h"

#include <algorithm>

#include <fmt/core.h>

#include "playtest/run_setup.h"

namespace soak {
namespace {

using playtest::HeadlessGame;

// Bounds the walk, so that screens which lead back to each other end in a failure and not in an
// endless loop.
constexpr int kMostSteps = 30;
constexpr double kStepSeconds = 0.1;

// The lambda keeps the view and not the characters, so the path must outlive the table, as a
// literal does.
auto Tapping(std::string_view path) {
  return [path](HeadlessGame& game) { game.Tap(path); };
}

void WaitASecond(HeadlessGame& game) { game.Wait(1); }

void MoveStick(HeadlessGame& game) {
  const engine::Vec2 stick = HeadlessGame::CenterOf(game.GetShown("SteeringWheel"));
  game.Drag(stick, stick + engine::Vec2(50, 0), kStepSeconds);
}

void PickFirstCard(HeadlessGame& game) { game.Tap(game.GetShown("UploadCanvas/Select").Child(0)); }

// Front to back. The last is where the way out ends, once its tab takes a tap.
const Screen kScreens[] = {
    {"update", "Boot", WaitASecond},
    {"ad", "AdCard", Tapping("Panel/Close")},
    {"loading", "tipPage/loading", WaitASecond},
    {"input box", "window/input", Tapping("window/noBtn")},
    {"question", "window/yesBtn", Tapping("window/noBtn")},
    {"message", "window/confirmBtn", Tapping("window/confirmBtn")},
    {"privacy", "yinsi", Tapping("yinsi/bg")},
    {"agreement", "yonghu", Tapping("yonghu/bg")},
    {"notice", "BilldeckPage", Tapping("BilldeckPage")},
    {"welcome", "WelcomePage", playtest::EnterMenu},
    {"success", "OverCountCanvas/Success", Tapping("Success/Submit/Text")},
    {"failure", "OverCountCanvas/Fail", Tapping("Fail/RestartBtn")},
    {"pause", "PauseCanvas/PopUp", Tapping("PopUp/Restart")},
    {"level-up", "UploadCanvas/Select", PickFirstCard},
    {"frozen run", "SteeringWheelArea/Hint", MoveStick},
    {"run", "MainCanvas/Game", Tapping("GameInfo/Pause")},
    {"role detail", "Role/Detail", Tapping("Info/Quit")},
    {"skill detail", "Level/SkillDetail", Tapping("Info/Close")},
    {"synthesis", "SynthPage", Tapping("SynthPage/Bg/QuitBtn")},
    {"selling", "UnpickPage", Tapping("UnpickPage/Bg/QuitBtn")},
    {"piece detail", "DetailWindow", Tapping("DetailWindow/Bg/QuitBtn")},
    {"worn bonuses", "Equipage/Info/Attribute", Tapping("Horizantal/StartGame")},
    {"equipment", "Page/Equipage", Tapping("Horizantal/StartGame")},
    {"roles", "Page/Role", Tapping("Horizantal/StartGame")},
    {"levels", "Page/Level", Tapping("Horizantal/StartGame")},
    {"talents", "Page/Talent", Tapping("Horizantal/StartGame")},
    {"settings", "Page/Setting", Tapping("Horizantal/StartGame")},
    {"start", "Page/StartGame", Tapping("Horizantal/StartGame")},
};

}  // namespace

// The span points into the table itself, so the address of a row found there can be compared with
// one found here.
std::span<const Screen> AllScreens() { return kScreens; }

// A step may fail while a tap from before is still being answered.
void WalkOut(HeadlessGame& game) {
  // Declared outside the loop, so that the last throw can still name the screen of the last step.
  std::string obstacle;
  for (int step = 0; step < kMostSteps; ++step) {
    game.Wait(kStepSeconds);
    // The first match wins, so a window must stand above the page that it covers. With both the
    // pause pop-up and the run shown, "pause" is found first and its restart is tapped.
    const auto* front =
        std::ranges::find_if(kScreens, [&](const Screen& screen) { return game.FindShown(screen.sign); });
    // Thrown outside the try, so it ends the walk at once, while a failing step is only tried
    // again.
    if (front == std::end(kScreens)) throw playtest::Failure("no screen is shown");
    obstacle = fmt::format("no way out of \"{}\"", front->name);
    try {
      front->leave(game);
      // Reached only if the step did not throw, so a refused tap on the start page gives another
      // round.
      if (front == &AllScreens().back()) return;
    } catch (const playtest::Failure& failure) {
      obstacle += fmt::format(": {}", failure.what());
    }
  }
  throw playtest::Failure(obstacle);
}

}  // namespace soak
