/*
 * Times the game in its real window, on the real clock. MeasureWindow starts it through
 * TimedWindow, taps its way to the menu and into a run, and times a stretch of each with Play.
 * TimedDisplay is put in front of the game's display to tell the processor time of presenting from
 * that of the game itself. Waiting and tapping run frames too, so the game goes on all the while.
 */
#include "playtest/window.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

#include "app/windowed_game.h"
#include "engine/core/random.h"
#include "engine/draw/display.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/ports/settings_store.h"
#include "engine/scene/scene.h"
#include "gamedata/save/data_base.h"

namespace playtest {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr double kPercent = 100;
constexpr double kLongestWaitSeconds = 60;
constexpr double kSettleSeconds = 0.5;  // For a page to open.

double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Counts from the boot, as the start time in /proc does, so the two can be subtracted.
double Now() { return SecondsOn(CLOCK_BOOTTIME); }

// On the same clock, rounded down to a tick. It is before the program and its libraries were loaded.
double ProcessStart() {
  constexpr int kFieldsFromNameToStart = 20;
  std::string status;
  std::getline(std::ifstream("/proc/self/stat"), status);
  // The process name stands in parentheses and may itself hold blanks or a ")", so the fields are
  // counted from the last one. The twentieth after it is the start in clock ticks: 12345 at 100
  // ticks a second is 123.45 seconds after the boot.
  std::istringstream fields(status.substr(status.rfind(')') + 1));
  std::string field;
  for (int i = 0; i < kFieldsFromNameToStart; ++i) fields >> field;
  return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Stands in front of a display, and adds up the main thread's processor time in it.
class TimedDisplay final : public engine::Display {
 public:
  // Holds a reference only, so the wrapped display has to outlive this one.
  explicit TimedDisplay(Display& display) : _display(display) {}

  engine::Vec2 PixelSize() const override { return _display.PixelSize(); }
  int RefreshRate() const override { return _display.RefreshRate(); }
  bool WaitsForRefresh() const override { return _display.WaitsForRefresh(); }

  void Present(const engine::DrawList& list) override {
    // Processor time, not elapsed time: a thread that sleeps until the screen refreshes adds
    // nothing.
    const double before = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    _display.Present(list);
    _cpuSeconds += SecondsOn(CLOCK_THREAD_CPUTIME_ID) - before;
  }

  double CpuSeconds() const { return _cpuSeconds; }

 private:
  Display& _display;
  double _cpuSeconds = 0;
};

class TimedWindow {
 public:
  explicit TimedWindow(const app::Options& options)
      : _game(options),
        _display(engine::Provide<engine::Display>(std::make_unique<TimedDisplay>(engine::Service<engine::Display>()))) {
  }

  const engine::Node& Until(std::string_view path) {
    // Looks before each frame, so a node that is already there is returned without running one.
    for (const double limit = Now() + kLongestWaitSeconds; Now() < limit; RunFrame()) {
      if (const engine::Node* node = engine::TheScene().Find(path)) return *node;
    }
    throw Failure(fmt::format("{} is not shown", path));
  }

  // It acts in the next frame.
  void Tap(std::string_view path) {
    using Action = engine::PointerInput::Action;
    // Lets an opening page come to rest first, or the center could be taken while the node is
    // still moving.
    Play(kSettleSeconds);
    const engine::Vec2 center = HeadlessGame::CenterOf(Until(path));
    for (const Action action : {Action::Press, Action::Release}) {
      engine::TheInput().Push(engine::PointerInput{action, center, engine::kMousePointer});
    }
  }

  // Quits as the program does at its end, which saves.
  void Stop() {
    _game.Stop();
    if (!engine::App().failure.empty()) throw Failure(engine::App().failure);
  }

  // Runs frames until the time is up. The last one may overrun, so the rates are taken over the
  // time that really passed: 300 frames in 5 seconds are 60 a second, and with 1 second of game
  // time and 1.5 of the whole process, the game has 20 percent and the rest 10. The rest covers
  // presenting and all other threads, so it can exceed 100.
  WindowStretch Play(double seconds) {
    const double start = Now();
    const double gameBefore = GameCpuSeconds();
    const double processBefore = SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    int frames = 0;
    double worst = 0;
    for (; Now() < start + seconds; ++frames) worst = std::max(worst, RunFrame());

    const double elapsed = Now() - start;
    const double game = GameCpuSeconds() - gameBefore;
    const double process = SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    return {.framesPerSecond = frames / elapsed,
            .worstMs = worst * kMillisecondsPerSecond,
            .gameCpu = game / elapsed * kPercent,
            .otherCpu = (process - game) / elapsed * kPercent};
  }

 private:
  // Returns the seconds that the frame took.
  double RunFrame() {
    // The wait comes before the clock is read, so the returned time leaves it out.
    _game.AwaitNextFrame();
    const double start = Now();
    _game.RunFrame();
    // Otherwise the loops above would go on running frames of a game that wants to end.
    if (engine::App().quitRequested) throw Failure("the game has quit. " + engine::App().failure);
    return Now() - start;
  }

  // Reads the calling thread's clock, so it belongs on the thread that runs the frames and
  // presents.
  double GameCpuSeconds() const { return SecondsOn(CLOCK_THREAD_CPUTIME_ID) - _display.CpuSeconds(); }

  // Declared ahead of _display because members are made in this order, and the display to wrap is
  // looked up once the game is there.
  app::WindowedGame _game;
  const TimedDisplay& _display;
};

std::string ToJson(const WindowStretch& stretch) {
  return fmt::format(R"({{"fps": {:.1f}, "worst_ms": {:.1f}, "game_cpu": {:.1f}, "other_cpu": {:.1f}}})",
                     stretch.framesPerSecond, stretch.worstMs, stretch.gameCpu, stretch.otherCpu);
}

}  // namespace

std::string WindowReport::Json() const {
  return fmt::format(R"({{"start_ms": {:.0f}, "refresh_rate": {}, "menu": {}, "run": {}}})", startMs, refreshRate,
                     ToJson(menu), ToJson(run));
}

WindowReport MeasureWindow(Setup setup, double seconds) {
  // Declared before the window, so the folder is removed only after the game that saves into it is
  // gone.
  std::optional<platform::TempFolder> folder;
  if (setup.game.dataDir.empty()) setup.game.dataDir = folder.emplace().Path();
  TimedWindow window(setup.game);
  // The seed and the save are put in place before Until runs the first frame.
  engine::Random::Seed(setup.seed);
  if (setup.save) engine::Service<engine::Settings>().Protected().SetText(DataBase::roleDataKey, *setup.save);

  window.Until("WelcomePage");
  WindowReport report{.startMs = (Now() - ProcessStart()) * kMillisecondsPerSecond,
                      .refreshRate = engine::Service<engine::Display>().RefreshRate()};

  if (!DataBase::GetRoleData().IsZhengCe) window.Tap("zhengce/Yes");
  window.Tap("WelcomePage/Start");
  window.Tap("Horizantal/StartGame");
  // Keeps the opening of the page out of the menu's figures.
  window.Play(kSettleSeconds);
  report.menu = window.Play(seconds);

  // The tap acts in the first timed frame, so the run's figures include its start.
  window.Tap("StartGame/StartBtn");
  report.run = window.Play(seconds);
  window.Until("PlayerCanvas");  // Or the figures are not those of a run.
  window.Stop();
  return report;
}

}  // namespace playtest
