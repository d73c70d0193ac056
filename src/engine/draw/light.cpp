#include "engine/draw/light.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Lighting {
  Color ambient{0.2f, 0.2f, 0.2f, 1};
};

void GatherLights(OwnedRange<Node> nodes, std::vector<Ref<Light>>& lights) {
  for (const Node& node : nodes) {
    if (!node.IsActive()) continue;
    if (Light* light = node.Find<Light>(); light && light->IsEnabled()) lights.emplace_back(light);
    GatherLights(node.Children(), lights);
  }
}

}  // namespace

// Searched for rather than listed as they are enabled, so that a scene's first callbacks find all of its lights.
std::vector<Ref<Light>> Light::Active() {
  std::vector<Ref<Light>> lights;
  GatherLights(TheScene().Roots(), lights);
  return lights;
}

Color& Light::Ambient() { return Service<Lighting>().ambient; }

void Light::Expose(Fields& fields) {
  fields("type", type, "Spot Directional Point");
  fields("renderMode", renderMode, "Auto ForcePixel ForceVertex");
  fields("color", color);
  fields("intensity", intensity);
}

}  // namespace engine
