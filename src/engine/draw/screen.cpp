#include "engine/draw/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/service.h"

namespace engine::Screen {
namespace {

struct State {
  int width = kDesignWidth;
  float pixelsPerUnit = 1;
};

}  // namespace

int Width() { return Service<State>().width; }

float PixelsPerUnit() { return Service<State>().pixelsPerUnit; }

void Fit(Vec2 displayPixels) {
  if (displayPixels.x < 1 || displayPixels.y < 1) return;  // A minimised window has no shape.
  State& state = Service<State>();
  state.pixelsPerUnit = displayPixels.y / kHeight;
  state.width = std::max(1, static_cast<int>(std::lround(displayPixels.x / state.pixelsPerUnit)));
}

}  // namespace engine::Screen
