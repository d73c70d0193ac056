/*
 * Joins the shared start-up to a window, SDL input, a sound output and the system's clock and
 * entropy, and paces the frames. The engine is built in the initializer list, ahead of the
 * services that need it, and the first scene is asked for once all ports are in place.
 */
#include "app/windowed_game.h"

#include <algorithm>
#include <thread>

#include "app/start_up.h"
#include "engine/core/service.h"
#include "platform/audio/sdl_sound_output.h"
#include "platform/display/window_display.h"
#include "platform/input/sdl_input.h"
#include "platform/system/system_clock.h"
#include "platform/system/system_entropy.h"

namespace app {

WindowedGame::WindowedGame(const Options& options) : _engine(std::make_unique<platform::SystemClock>()) {
  ProvideServices(options);
  engine::Provide<engine::Entropy>(std::make_unique<platform::SystemEntropy>());
  engine::Provide<engine::Display>(std::make_unique<platform::WindowDisplay>());
  engine::Provide<engine::InputDevice>(std::make_unique<platform::SdlInput>());
  engine::Provide<engine::SoundOutput>(platform::OpenSoundOutput());
  LoadFirstScene();
}

void WindowedGame::AwaitNextFrame() {
  const auto& display = engine::Service<engine::Display>();
  const auto now = Clock::now();
  // In nanosecond ticks, 60 Hz gives 16,666,666. The rate must not be 0.
  const auto period = Clock::duration(std::chrono::seconds(1)) / display.RefreshRate();
  // A late frame is not made up for.
  _nextFrame = display.WaitsForRefresh() ? now : std::max(_nextFrame + period, now);
  // If a frame was due at 116 ms but it is 130 already, this returns at once and the next is due
  // at 146.
  std::this_thread::sleep_until(_nextFrame);
}

}  // namespace app
