#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/ui/font.h"

namespace engine {

// What is known of the font's characters: their widths, and their pictures, made on first use and packed into textures.
// Bold type and outlines are the same picture with its strokes spread.
class GlyphCache {
 public:
  // White, on a page of the cache.
  struct Glyph {
    const Texture* texture = nullptr;  // Null for a character without ink.
    Rect box;                          // In pixels from the pen.
    Rect uv;
  };

  GlyphCache();
  ~GlyphCache();

  // As a share of the font size.
  float Advance(char32_t character);

  // The size and the spread are in pixels.
  const Glyph& Get(char32_t character, float size, float spread);

  // Starts afresh when the pages have piled up, as they do while a window is resized; to be called between frames.
  // Glyphs of an earlier edition are gone.
  void Trim();
  int Edition() const { return _edition; }

 private:
  class Page;

  struct Key {
    char32_t character;
    int pixelSize;
    int spreadSteps;

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  Glyph Store(const GlyphBitmap& bitmap);

  std::unordered_map<char32_t, float> _advances;
  std::map<Key, Glyph> _glyphs;
  std::vector<std::unique_ptr<Page>> _pages;
  std::size_t _pagesInUse = 0;  // As many as the first frame of this edition needed.
  int _edition = 0;
};

}  // namespace engine
