#pragma once

#include <memory>
#include <string>

#include "engine/draw/display.h"

namespace platform {

// The game's window. It follows the application's wishes for vertical sync and for keeping the screen awake.
class WindowDisplay final : public engine::Display {
 public:
  // Throws DisplayError when there is nothing to open it on.
  WindowDisplay();
  ~WindowDisplay() override;

  engine::Vec2 PixelSize() const override;
  void Present(const engine::DrawList& list) override;
  int RefreshRate() const override;
  bool WaitsForRefresh() const override;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

// Tells a player who has no terminal what keeps the game from going on: in a box with the window's title, which this
// waits for the player to close. Where no display is named, it shows nothing.
void ShowFailure(const std::string& text);

}  // namespace platform
