#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// The smallest rectangle around two, and what two that overlap have in common.
inline Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Where a flat space lies on the screen: its two axes and its origin, in screen units.
struct Placement {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  Vec2 Point(Vec2 local) const { return origin + x * local.x + y * local.y; }

  // The upright box on the screen around a rectangle of this space.
  Rect Box(const Rect& local) const {
    const Vec2 center = Point(local.Center());
    const Vec2 half = glm::abs(local.Size()) * 0.5f;
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
  }

  // The way back from the screen; a space that is squashed flat has none.
  std::optional<Vec2> Local(Vec2 screenPoint) const {
    const float area = x.x * y.y - x.y * y.x;
    if (area == 0) return std::nullopt;
    const Vec2 offset = screenPoint - origin;
    return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / area;
  }
};

// What a camera sees: how the world's x and y map to the screen.
struct View {
  Vec2 center{0, 0};        // The world point...
  Vec2 screenCenter{0, 0};  // ...that is shown here.
  float scale = 1;          // Screen units per world unit.

  Vec2 ToScreen(Vec2 world) const { return (world - center) * scale + screenCenter; }
  Vec2 ToWorld(Vec2 screenPoint) const { return (screenPoint - screenCenter) / scale + center; }
  Placement Place(const Affine& toWorld) const {
    return {Vec2(toWorld.x) * scale, Vec2(toWorld.y) * scale, ToScreen(toWorld.origin)};
  }
};

}  // namespace engine
