/*
 * Finds the nearest box on a ray by moving the ray into each box's own space and intersecting the
 * spans in which it lies between opposite faces.
 */
#include "engine/extras/solid_box.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// After how many lengths of its direction the ray enters the box.
float EntryOf(const SolidBox& box, Vec3 origin, Vec3 direction) {
  const Vec3 start = box.GetNode().WorldToLocal(origin);
  // The difference drops the node's offset. One step still matches one length of the world
  // direction, so entries of different boxes can be compared.
  const Vec3 step = box.GetNode().WorldToLocal(origin + direction) - start;
  float entry = -kNever;
  float exit = kNever;
  for (const int axis : {0, 1, 2}) {
    const float half = box.size[axis] / 2;
    // A ray parallel to these faces never crosses them: it misses if outside, and otherwise this
    // axis sets no limit.
    if (step[axis] == 0) {
      if (std::abs(start[axis]) > half) return kNever;
      continue;
    }
    const auto [near, far] = std::minmax({(-half - start[axis]) / step[axis], (half - start[axis]) / step[axis]});
    entry = std::max(entry, near);
    exit = std::min(exit, far);
  }
  // A negative entry means that the ray starts inside or past the box.
  return entry >= 0 && entry <= exit ? entry : kNever;
}

}  // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction) {
  std::optional<RayHit> hit;
  float nearest = kNever;
  TheScene().Broadcast([&](Component& component) {
    auto* box = dynamic_cast<SolidBox*>(&component);
    const float entry = box ? EntryOf(*box, origin, direction) : kNever;
    // Misses and other components give infinity and stop here too; on a tie the earlier box stays.
    if (entry >= nearest) return;
    nearest = entry;
    hit = RayHit{box, origin + direction * entry};
  });
  return hit;
}

}  // namespace engine
