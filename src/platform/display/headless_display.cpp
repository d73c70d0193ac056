/*
 * Draws the last presented frame in software, at the moment Capture is called. Present has kept
 * only a pointer, so the draw list must still be alive then, with its batches unchanged.
 */
#include "platform/display/headless_display.h"

#include <algorithm>

namespace platform {
namespace {

void Paste(const engine::Texture& texture, const engine::PixelRect& area, engine::ByteView pixels,
           Picture::Source& copy) {
  constexpr std::size_t kPixel = engine::kBytesPerPixel;
  copy.size = {texture.Width(), texture.Height()};
  // Sized for the whole texture even if the area is a part of it; bytes pasted earlier stay when
  // the size is the same.
  copy.pixels.resize(kPixel * copy.size.x * copy.size.y);
  for (int row = 0; row < area.height; ++row) {
    // In a texture 8 wide, an area at (2, 1) starts at texel 8 * 1 + 2 = 10.
    std::ranges::copy(pixels.subspan(kPixel * area.width * row, kPixel * area.width),
                      &copy.pixels[kPixel * (copy.size.x * (area.y + row) + area.x)]);
  }
}

}  // namespace

Picture HeadlessDisplay::Capture() {
  if (!_lastFrame) return Picture(size, engine::kBlack);
  _textures.DropUnloaded();
  Picture picture(size, _lastFrame->background);
  for (const engine::Batch& batch : _lastFrame->Batches()) {
    const engine::Texture* texture = batch.texture.get();
    const auto load = [texture](Picture::Source& source, const engine::PixelRect& area, engine::ByteView pixels) {
      Paste(*texture, area, pixels, source);
    };
    const Picture::Source* source = texture ? &_textures.Get(*texture, load) : nullptr;
    // A batch without a texture is drawn in its plain colour, while one whose texture has no
    // pixels is left out.
    if (!source || !source->pixels.empty()) picture.Draw(batch, source);
  }
  return picture;
}

}  // namespace platform
