/*
 * Measures and draws single characters with SDL_ttf. The same file is opened twice: one face stays
 * at a large size without hinting and gives advances that hold for any size, the other is resized
 * as needed and gives bitmaps. A bitmap is rendered as a whole line first and then trimmed to its
 * ink, with offsets from the pen that let a caller place it.
 */
#include "platform/display/true_type_font.h"

#include <algorithm>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/owned.h"
#include "engine/draw/display.h"

namespace platform {
namespace {

// Widths come in whole pixels, so they are measured on large type.
constexpr int kMeasuringSize = 256;

using Face = engine::Owned<TTF_Font, TTF_CloseFont>;

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) throw engine::DisplayError(fmt::format("cannot draw text: {}", TTF_GetError()));
  }
  // SDL_ttf counts its TTF_Init calls, and a copy would add a TTF_Quit that has no TTF_Init of its
  // own.
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

Face Open(const std::string& path, int hinting) {
  Face face(TTF_OpenFont(path.c_str(), kMeasuringSize));
  if (!face) throw engine::DisplayError(fmt::format("cannot read the font {}: {}", path, TTF_GetError()));
  TTF_SetFontHinting(face.get(), hinting);
  return face;
}

// The inked part of a rendered line, whose bytes are coverages. `pen` is where the baseline starts in it.
engine::GlyphBitmap Trim(const SDL_Surface& line, SDL_Point pen) {
  // Rows are stepped by pitch, not by width, since SDL may pad them.
  const auto row = [&line](int y) { return static_cast<const std::uint8_t*>(line.pixels) + y * line.pitch; };
  // Starts empty, and a union with an empty rectangle is just the other one. A blank such as a
  // space leaves it empty, and the bitmap gets no coverage.
  SDL_Rect ink{};
  for (int y = 0; y < line.h; ++y) {
    for (int x = 0; x < line.w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (row(y)[x] > 0) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  // With the pen at (3, 30) and ink from (1, 10), the offsets are -2 and 20: two pixels left of
  // the pen, and a top 20 pixels above the baseline.
  engine::GlyphBitmap bitmap{ink.w, ink.h, ink.x - pen.x, pen.y - ink.y};
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    bitmap.coverage.insert(bitmap.coverage.end(), row(y) + ink.x, row(y) + ink.x + ink.w);
  }
  return bitmap;
}

}  // namespace

// Members are destroyed in reverse order, so both faces are closed before the library quits.
struct TrueTypeFont::State {
  FontLibrary library;
  Face measuring;
  Face drawing;
  int drawingSize = kMeasuringSize;
};

std::string TrueTypeFont::ShippedPath() {
  const engine::Owned<char, SDL_free> programFolder(SDL_GetBasePath());
  return fmt::format("{}data/font.ttc", programFolder ? programFolder.get() : "");
}

TrueTypeFont::TrueTypeFont(const std::string& path) : _state(std::make_unique<State>()) {
  _state->measuring = Open(path, TTF_HINTING_NONE);
  _state->drawing = Open(path, TTF_HINTING_LIGHT);
}

TrueTypeFont::~TrueTypeFont() = default;

// The result is a share of the type size: 128 pixels at size 256 give 0.5. If the metrics cannot
// be had, it is 0.
float TrueTypeFont::Advance(char32_t character) {
  int advance = 0;
  TTF_GlyphMetrics32(_state->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
  return static_cast<float>(advance) / kMeasuringSize;
}

engine::GlyphBitmap TrueTypeFont::Rasterize(char32_t character, int pixelSize) {
  TTF_Font* face = _state->drawing.get();
  // The exchange stores the new size and hands back the old one, so the face is resized only on a
  // change.
  if (std::exchange(_state->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);
  const engine::Owned<SDL_Surface, SDL_FreeSurface> line(
      TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!line) return {};

  // The rendered line grows to the left and upwards for a glyph that sticks out there.
  int left = 0;
  int top = 0;
  // A left edge of -3 puts the pen at column 3. A top of 30 over an ascent of 28 puts the baseline
  // at row 30.
  TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
  return Trim(*line, {std::max(-left, 0), std::max(top, TTF_FontAscent(face))});
}

}  // namespace platform
