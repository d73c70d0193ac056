/*
 * Keeps one shared size in units and its scale, both replaced by Fit and read by the rest.
 */
#include "engine/draw/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/service.h"

namespace engine::Screen {
namespace {

struct State {
  glm::ivec2 size{kDesignWidth, kDesignHeight};
  float pixelsPerUnit = 1;
};

int UnitsAcross(float pixels, float pixelsPerUnit) {
  return std::max(1, static_cast<int>(std::lround(pixels / pixelsPerUnit)));
}

}  // namespace

int Width() { return Service<State>().size.x; }
int Height() { return Service<State>().size.y; }

float PixelsPerUnit() { return Service<State>().pixelsPerUnit; }

float PixelsPerUnitOn(Vec2 displayPixels) {
  // The smaller scale wins: 1920 x 1080 gives min(1.5, 2) = 1.5, so 1280 x 720 units; 600 x 800
  // gives 0.625, so 960 x 1280.
  return std::min(displayPixels.y / kDesignHeight, displayPixels.x / kNarrowestWidth);
}

void Fit(Vec2 displayPixels) {
  // Keeping the last fit also avoids dividing by a scale of zero.
  if (displayPixels.x < 1 || displayPixels.y < 1) return;  // A minimised window has no shape.
  State& state = Service<State>();
  state.pixelsPerUnit = PixelsPerUnitOn(displayPixels);
  state.size = {UnitsAcross(displayPixels.x, state.pixelsPerUnit), UnitsAcross(displayPixels.y, state.pixelsPerUnit)};
}

}  // namespace engine::Screen
