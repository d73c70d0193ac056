#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A light of the scene, for the components that derive shader values from it. Sprites themselves are drawn unlit.
class Light final : public Component {
 public:
  enum class Kind { Spot, Directional, Point };
  enum class RenderMode { Auto, ForcePixel, ForceVertex };

  // The enabled lights of active nodes, in the scene's order.
  static std::vector<Ref<Light>> Active();

  // The light that comes from everywhere.
  static Color& Ambient();

  void Expose(Fields& fields) override;

  Kind type = Kind::Directional;
  RenderMode renderMode = RenderMode::Auto;
  Color color = kWhite;
  float intensity = 1;
};

}  // namespace engine
