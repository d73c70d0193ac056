#include <atomic>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/windowed_game.h"
#include "engine/loop/application.h"
#include "platform/display/window_display.h"

namespace {

std::atomic<bool> interrupted = false;

// An interrupt quits as closing the window does, so the game is saved. A peer that hangs up must not end it.
void HandleSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { interrupted = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

// What fails as the game quits, such as its last save. The player has closed the window, or the system is ending the
// game, and neither waits for a box.
class QuitFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Play(const app::Options& options) {
  app::WindowedGame game(options);
  for (; !interrupted && !engine::App().quitRequested; game.AwaitNextFrame()) game.RunFrame();
  game.Stop();
  if (!engine::App().failure.empty()) throw QuitFailure(engine::App().failure);
}

// What keeps the game from starting, or from going on, is told in a box as well: a player who started it from a menu
// sees no standard error. A signal still ends the program while the box waits, and one that came during the start
// shows no box.
void ShowFailure(const std::string& line) {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
  platform::ShowFailure(line);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The desktop's message bus, which SDL opens, keeps some memory for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
// Without a report of that, the program's last line on standard error stays its own.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

int main(int argc, char** argv) {
  app::Options options;
  CLI::App line("Talvik, a wave-survival game. A server without an address is served by the game itself.", "talvik");
  app::AddOptions(line, options);
  if (const std::optional<int> status = app::Parse(line, argc, argv)) return *status;

  HandleSignals();
  try {
    Play(options);
    return EXIT_SUCCESS;
  } catch (const QuitFailure& error) {
    fmt::print(stderr, "talvik: {}\n", error.what());
  } catch (const std::exception& error) {
    const std::string line = fmt::format("talvik: {}", error.what());
    fmt::print(stderr, "{}\n", line);
    if (!interrupted) ShowFailure(line);
  }
  return EXIT_FAILURE;
}
