#include "foundation/utils/geometry.h"

#include "engine/core/random.h"

namespace UtilsExtend {

using engine::Vec3;

Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float rest = 1 - t;
  return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> DrawCurve(Vec3 start, Vec3 end, int count) {
  constexpr float kLeastBend = 0.1f;
  constexpr float kMostBend = 0.5f;

  // The sum of the ends and not their middle: the curve depends on where the origin is.
  Vec3 control = start + end;
  control.y *= engine::Random::Range(kLeastBend, kMostBend);

  std::vector<Vec3> points;
  for (int step = 0; step < count; ++step) {
    points.push_back(CalculateCubicBezierPoint(static_cast<float>(step + 1) / count, start, control, end));
  }
  return points;
}

engine::Quat AngleByVector(engine::Vec2 startPoint, engine::Vec2 endPoint) {
  return engine::RotationZ(engine::AngleOf(endPoint - startPoint));
}

}  // namespace UtilsExtend
