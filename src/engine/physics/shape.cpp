#include "engine/physics/shape.h"

namespace engine {
namespace {

Vec2 InAxesOf(const Shape& box, Vec2 v) { return {glm::dot(v, box.axis), v.y * box.axis.x - v.x * box.axis.y}; }

// Half the size of the upright rectangle around a box whose own x points along `axis`.
Vec2 Reach(Vec2 halfSize, Vec2 axis) {
  const Vec2 share = glm::abs(axis);
  return {halfSize.x * share.x + halfSize.y * share.y, halfSize.x * share.y + halfSize.y * share.x};
}

bool IsShorterThan(Vec2 v, float length) { return glm::dot(v, v) < length * length; }

bool CircleTouchesBox(const Shape& circle, const Shape& box) {
  const Vec2 outside = glm::abs(InAxesOf(box, circle.center - box.center)) - box.halfSize;
  return IsShorterThan(glm::max(outside, 0.f), circle.radius);
}

// Whether neither axis of the first box separates the two.
bool OverlapAlongAxesOf(const Shape& box, const Shape& other) {
  const Vec2 distance = glm::abs(InAxesOf(box, other.center - box.center));
  const Vec2 reach = box.halfSize + Reach(other.halfSize, InAxesOf(box, other.axis));
  return distance.x < reach.x && distance.y < reach.y;
}

}  // namespace

Rect Shape::Bounds() const {
  const Vec2 reach = isCircle ? Vec2(radius) : Reach(halfSize, axis);
  return {center - reach, center + reach};
}

bool Shape::Touches(const Shape& other) const {
  if (isCircle && other.isCircle) return IsShorterThan(other.center - center, radius + other.radius);
  if (isCircle) return CircleTouchesBox(*this, other);
  if (other.isCircle) return CircleTouchesBox(other, *this);
  return OverlapAlongAxesOf(*this, other) && OverlapAlongAxesOf(other, *this);
}

}  // namespace engine
