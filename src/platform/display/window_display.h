#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/display.h"

namespace platform {

// The game's window. It follows the application's wishes for vertical sync and for keeping the screen awake.
class WindowDisplay final : public engine::Display {
 public:
  // The window can be made no smaller.
  static constexpr int kSmallestWidth = 640;
  static constexpr int kSmallestHeight = 360;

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

// The text with no line of more than so many characters. A line is broken at its last space that leaves it short
// enough, else after its last slash, as in a path, else wherever it must be, but never within a character.
std::string BreakLines(std::string_view text, std::size_t columns);

}  // namespace platform
