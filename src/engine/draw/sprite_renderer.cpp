/*
 * Enters a renderer into the sprite queue while it is enabled, and tells its node's components
 * when it comes into or leaves view.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/core/service.h"
#include "engine/draw/sprite_queue.h"
#include "engine/scene/fields.h"

namespace engine {

void SpriteRenderer::Expose(Fields& fields) {
  fields("sprite", sprite);
  fields("color", color);
  fields("layer", sorting.layer, kSortingLayerNames);
  fields("order", sorting.order);
  fields("mode", mode, "Simple Sliced Tiled");
  fields("size", size);
  fields("pixelsPerUnit", pixelsPerUnit);
}

void SpriteRenderer::OnEnable() { Service<SpriteQueue>().Add(*this); }

void SpriteRenderer::OnDisable() {
  Service<SpriteQueue>().Remove(*this);
  // Reported at once, because the queue no longer visits this renderer and skips those that are
  // not live.
  if (_visible) ReportVisible(false);
}

void SpriteRenderer::ReportVisible(bool visible) {
  // Set before notifying, so that callbacks already read the new state from IsVisible.
  _visible = visible;
  GetNode().Notify([visible](Component& component) { visible ? component.OnVisible() : component.OnInvisible(); });
}

std::uint64_t SpriteRenderer::NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace engine
