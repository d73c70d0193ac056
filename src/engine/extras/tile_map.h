#pragma once

#include "engine/scene/fields.h"

namespace engine {

// Divides its node's space into cells. Cell (0, 0, 0) has its lower left corner at the node.
class TileMap final : public Component {
 public:
  Vec3 cellSize{1, 1, 0};

  Vec3 CellCenterInWorld(glm::ivec3 cell) const { return GetNode().LocalToWorld((Vec3(cell) + 0.5f) * cellSize); }

  void Expose(Fields& fields) override { fields("cellSize", cellSize); }
};

}  // namespace engine
