#pragma once

#include <stdexcept>

#include "engine/core/math.h"

namespace engine {

class DrawList;

// There is nothing to show a window on, or the picture cannot be made.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The port that finished frames go to. Without one, the engine builds them for a screen of the design's size.
class Display {
 public:
  static constexpr int kUsualRefreshRate = 60;

  virtual ~Display() = default;

  virtual Vec2 PixelSize() const = 0;

  // The list stays as it is until the next frame is drawn.
  virtual void Present(const DrawList& list) = 0;

  // Frames a second, for a loop that has to pace itself; it has to unless Present waits for the display.
  virtual int RefreshRate() const = 0;
  virtual bool WaitsForRefresh() const = 0;
};

}  // namespace engine
