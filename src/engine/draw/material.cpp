/*
 * Keeps texture windows by name and passes the main texture's on to the sprite renderer of the
 * same node.
 */
#include "engine/draw/material.h"

#include "engine/scene/node.h"

namespace engine {

Material& Material::Of(SpriteRenderer& renderer) { return renderer.GetNode().GetOrAdd<Material>(); }

Material::Window Material::WindowOf(std::string_view texture) const {
  const auto found = _windows.find(texture);
  // A texture never set reads as scale 1, offset 0.
  return found == _windows.end() ? Window() : found->second;
}

void Material::SetWindow(std::string_view texture, Window window) {
  _windows.insert_or_assign(std::string(texture), window);
  SpriteRenderer* renderer = GetNode().Find<SpriteRenderer>();
  if (!renderer || texture != kMainTexture) return;
  // Offset 0.75 with scale 0.5 ends at 1.25, cut to 1.
  renderer->window = {glm::clamp(window.offset, 0.f, 1.f), glm::clamp(window.offset + window.scale, 0.f, 1.f)};
}

}  // namespace engine
