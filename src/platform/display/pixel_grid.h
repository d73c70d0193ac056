#pragma once

#include <glm/vec2.hpp>

#include "engine/draw/screen.h"

namespace platform {

// How screen units map to the pixels of a picture, which count from its upper left corner.
struct PixelGrid {
  // Whole pixels, up to but not including `end`.
  struct Area {
    glm::ivec2 begin;
    glm::ivec2 end;
  };

  engine::Vec2 ToPixels(engine::Vec2 screenPoint) const {
    const float pixelsPerUnit = engine::Screen::PixelsPerUnitOn(size);
    return {screenPoint.x * pixelsPerUnit, static_cast<float>(size.y) - screenPoint.y * pixelsPerUnit};
  }

  Area ToPixels(const engine::Rect& box) const {
    const auto corner = [this](float x, float y) {
      return glm::clamp(glm::ivec2(glm::round(ToPixels(engine::Vec2(x, y)))), glm::ivec2(0), size);
    };
    return {corner(box.min.x, box.max.y), corner(box.max.x, box.min.y)};
  }

  glm::ivec2 size;
};

}  // namespace platform
