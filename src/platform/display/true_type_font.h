#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"

namespace platform {

// The typeface of a font file; of a collection, the first.
class TrueTypeFont final : public engine::Font {
 public:
  // The game's font, which the build puts into the data folder beside the programs.
  static std::string ShippedPath();

  // Throws DisplayError when the file is no font.
  explicit TrueTypeFont(const std::string& path = ShippedPath());
  ~TrueTypeFont() override;

  float Advance(char32_t character) override;
  engine::GlyphBitmap Rasterize(char32_t character, int pixelSize) override;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace platform
