#include "platform/display/headless_display.h"

namespace platform {

Picture HeadlessDisplay::Capture() {
  if (!_lastFrame) return Picture(size, engine::kBlack);
  _textures.DropUnloaded();
  Picture picture(size, _lastFrame->background);
  for (const engine::Batch& batch : _lastFrame->Batches()) {
    const engine::Texture* texture = batch.texture.get();
    const auto load = [texture](Picture::Source& source) {
      source = {{texture->Width(), texture->Height()}, FilterablePixels(*texture)};
    };
    picture.Draw(batch, texture ? &_textures.Get(*texture, load) : nullptr);
  }
  return picture;
}

}  // namespace platform
