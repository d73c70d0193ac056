#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

// Arcs, curves, directions and distances.
namespace UtilsExtend {

// The point at t of an arc that rises `height` above the line from start to end at its middle. Outside 0 to 1 the point
// stays over that end, but goes on falling.
template <class Vector>
Vector Parabola(Vector start, Vector end, float height, float t) {
  Vector point = engine::Lerp(start, end, t);
  point.y += (height * t - height * t * t) * 4;
  return point;
}

// The point at t of a Bézier curve: a quadratic one, whatever the name says.
engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);

// So many points of a randomly bent path, from one step after the start to the end.
std::vector<engine::Vec3> DrawCurve(engine::Vec3 start, engine::Vec3 end, int count);

// The turn about z that points the x axis from one point towards the other.
engine::Quat AngleByVector(engine::Vec2 startPoint, engine::Vec2 endPoint);

// Squared distances, to compare with squared radii. The first ignores z.
template <class VectorA, class VectorB>
float Distance2NoSqrt(VectorA a, VectorB b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
inline float Distance3NoSqrt(engine::Vec3 a, engine::Vec3 b) {
  return (a.z - b.z) * (a.z - b.z) + Distance2NoSqrt(a, b);
}

// The eight neighbours of a cell, for whole and for fractional coordinates.
template <class T>
std::array<glm::vec<2, T>, 8> EightRound(glm::vec<2, T> p, int gap) {
  const auto at = [p, gap](int x, int y) { return p + glm::vec<2, T>(x * gap, y * gap); };
  return {at(0, -1), at(0, 1), at(1, -1), at(1, 0), at(1, 1), at(-1, 1), at(-1, -1), at(-1, 0)};
}

}  // namespace UtilsExtend
