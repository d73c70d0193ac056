#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

// An outline that reports its contacts to the components on its own node; nothing is ever pushed. Two colliders are
// tested only when the layer of one touches the layer of the other. Sizes are in the node's space.
class Collider : public Component {
 public:
  void Expose(Fields& fields) override;

  virtual Shape WorldShape() const = 0;

  Vec2 offset{0, 0};

  // A contact is a collision only when neither side is a trigger.
  bool isTrigger = true;

  // Its layer, and the layers that its whole layer is tested against. Both are read when it is first enabled.
  std::string layer = "Default";
  std::vector<std::string> touches;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  int _layerIndex = -1;
  std::uint32_t _place = 0;  // In its layer's list.
  std::uint32_t _life = 0;   // New at each enabling, so that contacts begin anew; 0 while it is disabled.
};

// A circle, scaled by the larger of the node's x and y scales.
class CircleCollider final : public Collider {
 public:
  void Expose(Fields& fields) override;
  Shape WorldShape() const override;

  float radius = 0.5f;
};

// A box that turns and scales with its node.
class BoxCollider final : public Collider {
 public:
  void Expose(Fields& fields) override;
  Shape WorldShape() const override;

  Vec2 size{1, 1};
};

}  // namespace engine
