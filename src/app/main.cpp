#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/start_up.h"
#include "engine/loop/application.h"
#include "engine/loop/engine.h"
#include "platform/audio/sdl_sound_output.h"
#include "platform/display/window_display.h"
#include "platform/input/sdl_input.h"
#include "platform/system/system_clock.h"

namespace {

std::atomic<bool> interrupted = false;

// An interrupt quits as closing the window does, so the game is saved. A peer that hangs up must not end it.
void HandleSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { interrupted = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

// Holds the loop to the display's rate when showing a frame does not wait for it.
class FramePacer {
 public:
  void AwaitNextFrame(const engine::Display& display) {
    const auto now = Clock::now();
    const auto period = Clock::duration(std::chrono::seconds(1)) / display.RefreshRate();
    // A late frame is not made up for.
    _nextFrame = display.WaitsForRefresh() ? now : std::max(_nextFrame + period, now);
    std::this_thread::sleep_until(_nextFrame);
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _nextFrame = Clock::now();
};

void Play(const app::Options& options) {
  engine::Engine game(std::make_unique<platform::SystemClock>());
  app::ProvideServices(options);
  const auto& display = engine::Provide<engine::Display>(std::make_unique<platform::WindowDisplay>());
  engine::Provide<engine::InputDevice>(std::make_unique<platform::SdlInput>());
  engine::Provide<engine::SoundOutput>(platform::OpenSoundOutput());
  app::LoadFirstScene();

  for (FramePacer pacer; !interrupted && !engine::App().quitRequested; pacer.AwaitNextFrame(display)) game.RunFrame();
  if (!engine::App().failure.empty()) throw std::runtime_error(engine::App().failure);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The desktop's message bus, which SDL opens, keeps some memory for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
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
