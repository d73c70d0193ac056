/*
 * Enters colliders into Physics while they are enabled and works out their outlines in world space
 * from the node's transform, anew at each call.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/service.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace engine {

void Collider::Expose(Fields& fields) {
  fields("offset", offset);
  fields("isTrigger", isTrigger);
  fields("layer", layer);
  fields("touches", touches);
}

// Physics keeps a plain pointer from here until OnDisable takes it out.
void Collider::OnEnable() { Service<Physics>().Add(*this); }

void Collider::OnDisable() { Service<Physics>().Remove(*this); }

void CircleCollider::Expose(Fields& fields) {
  Collider::Expose(fields);
  fields("radius", radius);
}

Shape CircleCollider::WorldShape() const {
  const Affine& world = GetNode().ToWorld();
  // Compares the squared lengths, so one root is enough. Scales of 3 and 2 turn a radius of 0.5
  // into 1.5.
  const float scale = std::sqrt(std::max(glm::dot(world.x, world.x), glm::dot(world.y, world.y)));
  return {.center = world.Point({offset, 0}), .radius = radius * scale};
}

void BoxCollider::Expose(Fields& fields) {
  Collider::Expose(fields);
  fields("size", size);
}

Shape BoxCollider::WorldShape() const {
  const Affine& world = GetNode().ToWorld();
  const Vec2 scale(glm::length(Vec2(world.x)), glm::length(Vec2(world.y)));
  // A size of (2, 1) at scales (3, 2) gives half sizes of (3, 1). A node flattened to zero width
  // has no direction to divide out, so it takes the plain x axis.
  return {.center = world.Point({offset, 0}),
          .halfSize = size * scale / 2.f,
          .axis = scale.x > 0 ? Vec2(world.x) / scale.x : Vec2(1, 0),
          .isCircle = false};
}

}  // namespace engine
