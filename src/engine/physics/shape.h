#pragma once

#include "engine/core/math.h"

namespace engine {

// A collider's outline in the world: a circle, or a box at any angle.
struct Shape {
  Vec2 center{0, 0};
  float radius = 0;     // Of a circle.
  Vec2 halfSize{0, 0};  // Of a box, along its own axes.
  Vec2 axis{1, 0};      // The box's own x, of length 1.
  bool isCircle = true;

  Rect Bounds() const;
  bool Touches(const Shape& other) const;
};

}  // namespace engine
