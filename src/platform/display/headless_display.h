#pragma once

#include "engine/draw/display.h"
#include "platform/display/picture.h"
#include "platform/display/texture_cache.h"

namespace platform {

// A display without a window. Frames cost it nothing; it draws one only when asked for the picture.
class HeadlessDisplay final : public engine::Display {
 public:
  engine::Vec2 PixelSize() const override { return size; }
  void Present(const engine::DrawList& list) override { _lastFrame = &list; }
  int RefreshRate() const override { return kUsualRefreshRate; }
  bool WaitsForRefresh() const override { return false; }

  // The last frame, as a window would show it.
  Picture Capture();

  // In pixels. The game sees a change with the next frame.
  glm::ivec2 size{engine::Screen::kDesignWidth, engine::Screen::kDesignHeight};

 private:
  const engine::DrawList* _lastFrame = nullptr;
  TextureCache<Picture::Source> _textures;
};

}  // namespace platform
