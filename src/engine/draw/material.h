#pragma once

#include <string_view>

#include "engine/core/text_map.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {

// One renderer's own texture settings, by the name of the texture. The scale and offset of the main texture choose the
// part of the sprite that is drawn, in fractions from its lower left corner; a sprite does not repeat, so that part is
// kept within it.
class Material final : public Component {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";

  // Made on first use.
  static Material& Of(SpriteRenderer& renderer);

  Vec2 TextureScale(std::string_view texture) const { return WindowOf(texture).scale; }
  Vec2 TextureOffset(std::string_view texture) const { return WindowOf(texture).offset; }
  void SetTextureScale(std::string_view texture, Vec2 scale) { SetWindow(texture, {scale, TextureOffset(texture)}); }
  void SetTextureOffset(std::string_view texture, Vec2 offset) { SetWindow(texture, {TextureScale(texture), offset}); }

 private:
  struct Window {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
  };

  Window WindowOf(std::string_view texture) const;
  void SetWindow(std::string_view texture, Window window);

  TextMap<Window> _windows;
};

}  // namespace engine
