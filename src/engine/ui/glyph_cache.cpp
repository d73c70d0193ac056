/*
 * Rasterises characters on demand, thickens them and packs them into texture pages, keeping each
 * result under its character, rounded size and rounded spread. Get asks the font, Spread grows the
 * strokes, and Store puts the result on the newest page or a fresh one. A Glyph points to its
 * page, so whoever keeps one must compare Edition() and fetch it again after Trim has dropped the
 * pages.
 */
#include "engine/ui/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/service.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kSparePages = 3;
constexpr int kLargestPixelSize = 384;
constexpr float kLargestSpread = 32;
constexpr float kSpreadStepsPerPixel = 8;

// Grows the ink by a radius, and leaves a clear rim around it for filtering to fade into. A pixel's coverage tells how
// far the edge lies inside it, which keeps the new edge as smooth as the old.
GlyphBitmap Spread(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int margin = reach + 1;
  GlyphBitmap grown{glyph.width + 2 * margin, glyph.height + 2 * margin, glyph.left - margin, glyph.top + margin};
  grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // What a pixel's coverage changes by at this offset. With a radius of 1.5, a solid pixel of
      // 255 gets -127 at a distance of two and leaves 128 there; at -255 or less nothing could be
      // left.
      const int gain = static_cast<int>((radius - glm::length(Vec2(dx, dy))) * 255);
      if (gain <= -255) continue;
      for (int y = 0; y < glyph.height; ++y) {
        const std::uint8_t* from = &glyph.coverage[y * glyph.width];
        std::uint8_t* to = &grown.coverage[(y + margin + dy) * grown.width + margin + dx];
        for (int x = 0; x < glyph.width; ++x) {
          // The lower bound is what is already there, so overlapping offsets keep the strongest
          // coverage instead of adding up.
          if (from[x] > 0) to[x] = static_cast<std::uint8_t>(std::clamp<int>(from[x] + gain, to[x], 255));
        }
      }
    }
  }
  return grown;
}

}  // namespace

// A texture that fills up with glyphs, row by row.
class GlyphCache::Page final : public Texture {
 public:
  Page() : Texture("glyphs", kPageSize, kPageSize, std::bind_front(&Page::ReadChangedRows, this)) {}

  // The bitmap's piece of the texture; nothing when the page is full.
  std::optional<Rect> Insert(const GlyphBitmap& bitmap) {
    if (_x + bitmap.width > kPageSize) {
      _x = 0;
      _rowTop = _rowBottom;
    }
    if (_rowTop + bitmap.height > kPageSize) return std::nullopt;
    for (int y = 0; y < bitmap.height; ++y) {
      std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width, &_coverage[(_rowTop + y) * kPageSize + _x]);
    }
    _changedRowTops.push_back(_rowTop);
    MarkChanged();
    const Vec2 corner(_x, _rowTop);
    _x += bitmap.width;
    _rowBottom = std::max(_rowBottom, _rowTop + bitmap.height);
    return Rect{corner / Vec2(kPageSize), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(kPageSize)};
  }

 private:
  void ReadChangedRows(int sinceRevision, const PixelSink& sink) const {
    // Row tops never decrease, so the one noted at that revision lies at or above every later
    // change, and reading from there to the last row takes in all of them.
    const int top = _changedRowTops.at(sinceRevision);
    const int height = std::min(_rowBottom + 1, kPageSize) - top;  // Filtering reads a little below a glyph.
    const std::span coverage(&_coverage[top * kPageSize], height * kPageSize);
    Bytes pixels(coverage.size() * kBytesPerPixel, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i * kBytesPerPixel + 3] = coverage[i];
    sink({0, top, kPageSize, height}, pixels);
  }

  Bytes _coverage = Bytes(kPageSize * kPageSize);
  std::vector<int> _changedRowTops;  // By the revision before the change.
  int _x = 0;
  int _rowTop = 0;
  int _rowBottom = 0;
};

// Both are defined here, where Page is complete, since destroying the vector of pages needs its
// destructor.
GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

float GlyphCache::Advance(char32_t character) {
  Font* font = FindService<Font>();
  if (!font) return IsWideCharacter(character) ? 1.f : 0.5f;
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) entry->second = font->Advance(character);
  return entry->second;
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t character, float size, float spread) {
  // Rounding lets close requests share a picture: a spread of 1.3 pixels becomes 10 steps and is
  // drawn as 1.25. References into the map stay valid while other glyphs are added, until Trim
  // clears it.
  const Key key{
      character, std::clamp(static_cast<int>(std::lround(size)), 1, kLargestPixelSize),
      static_cast<int>(std::lround(Lerp(0.f, kLargestSpread, spread / kLargestSpread) * kSpreadStepsPerPixel))};
  const auto [entry, isNew] = _glyphs.try_emplace(key);
  if (Font* font = FindService<Font>(); font && isNew) {
    const GlyphBitmap bitmap = font->Rasterize(character, key.pixelSize);
    if (!bitmap.coverage.empty()) entry->second = Store(Spread(bitmap, key.spreadSteps / kSpreadStepsPerPixel));
  }
  return entry->second;
}

void GlyphCache::Trim() {
  // The first call that finds pages sets the mark. If it finds 2, up to 5 are kept, and 6 clear
  // everything.
  if (_pagesInUse == 0) _pagesInUse = _pages.size();
  if (_pages.size() <= _pagesInUse + kSparePages) return;
  _glyphs.clear();
  _pages.clear();
  _pagesInUse = 0;
  ++_edition;
}

GlyphCache::Glyph GlyphCache::Store(const GlyphBitmap& bitmap) {
  // A bitmap within these bounds always fits an empty page, which is why the fresh page's result
  // is used unchecked below.
  if (bitmap.width > kPageSize || bitmap.height > kPageSize) return {};
  std::optional<Rect> uv = _pages.empty() ? std::nullopt : _pages.back()->Insert(bitmap);
  if (!uv) uv = _pages.emplace_back(std::make_unique<Page>())->Insert(bitmap);
  const Rect box{{bitmap.left, bitmap.top - bitmap.height}, {bitmap.left + bitmap.width, bitmap.top}};
  return {_pages.back().get(), box, *uv};
}

}  // namespace engine
