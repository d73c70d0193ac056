#pragma once

#include <optional>

#include "engine/scene/fields.h"

namespace engine {

// A box in three dimensions, centred on its node, that rays can hit. It has no part in the contacts.
class SolidBox final : public Component {
 public:
  Vec3 size{1, 1, 1};

  void Expose(Fields& fields) override { fields("size", size); }
};

struct RayHit {
  Ref<SolidBox> box;
  Vec3 point{0, 0, 0};
};

// Where an endless ray first enters a live box. A box that it starts in is not hit. It looks at the whole scene.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction);

}  // namespace engine
