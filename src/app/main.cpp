#include <atomic>
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/windowed_game.h"
#include "engine/loop/application.h"

namespace {

std::atomic<bool> interrupted = false;

// An interrupt quits as closing the window does, so the game is saved. A peer that hangs up must not end it.
void HandleSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { interrupted = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

void Play(const app::Options& options) {
  app::WindowedGame game(options);
  for (; !interrupted && !engine::App().quitRequested; game.AwaitNextFrame()) game.RunFrame();
  game.Stop();
  if (!engine::App().failure.empty()) throw std::runtime_error(engine::App().failure);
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
  } catch (const std::exception& error) {
    fmt::print(stderr, "talvik: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
