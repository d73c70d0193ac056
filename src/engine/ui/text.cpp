#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/service.h"
#include "engine/draw/quad_writer.h"
#include "engine/draw/screen.h"
#include "engine/ui/glyph_cache.h"

namespace engine {
namespace {

// A node scaled beyond this gets glyphs of double size. Smaller changes, such as a button's punch, stretch the ones it
// has, or every frame of an animation would need its own.
constexpr float kEnlargedScale = 1.4f;

// Puts the origin of an upright, unscaled text on a pixel, so that its glyphs are copied and not blurred.
Placement Snapped(const Placement& placement, float pixelsPerUnit) {
  constexpr float kTolerance = 1e-3f;
  const Vec2 deviation = glm::abs(placement.x - Vec2(1, 0)) + glm::abs(placement.y - Vec2(0, 1));
  if (deviation.x + deviation.y > kTolerance) return placement;

  // Centred texts stand exactly between two pixels, where rounding errors would make them tremble as the camera moves.
  constexpr float kRoundUpFrom = 0.45f;
  return {.origin = glm::floor(placement.origin * pixelsPerUnit + (1 - kRoundUpFrom)) / pixelsPerUnit};
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _cache.reset();
}

float Text::PreferredWidth() const {
  Cache& cache = Current();
  if (!cache.preferredWidth) cache.preferredWidth = NaturalSize(false).x;
  return *cache.preferredWidth;
}

float Text::PreferredHeight() const {
  Cache& cache = Current();
  if (!cache.preferredHeight) cache.preferredHeight = NaturalSize(style.wrap).y;
  return *cache.preferredHeight;
}

Rect Text::CaretAt(int index) const {
  const TextLayout& layout = Layout();
  index = std::clamp(index, 0, static_cast<int>(layout.characters.size()));
  const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                 [index](const TextLayout::Line& candidate) { return index < candidate.end; });
  const float x = index < line->end ? layout.characters[index].pen.x : line->box.max.x;
  return {{x, line->box.min.y}, {x, line->box.max.y}};
}

int Text::IndexAt(Vec2 point) const {
  const TextLayout& layout = Layout();
  const auto lastLine = layout.lines.end() - 1;
  const auto line = std::find_if(layout.lines.begin(), lastLine,
                                 [point](const TextLayout::Line& candidate) { return point.y >= candidate.box.min.y; });
  // The caret behind a line's last character belongs to the next line.
  const int last = line == lastLine ? line->end : line->end - 1;
  for (int index = line->begin; index < last; ++index) {
    const TextLayout::Character& character = layout.characters[index];
    if (point.x < character.pen.x + character.advance / 2) return index;
  }
  return last;
}

const TextLayout& Text::Layout() const { return Current().layout; }

void Text::Draw(DrawList& list, const Placement& placement, const Rect& clip, float alpha) {
  if (_text.empty()) return;
  Cache& cache = Current();
  const float pixelsPerUnit = Screen::PixelsPerUnit();
  const float density = pixelsPerUnit * (glm::length(placement.y) > kEnlargedScale ? 2 : 1);
  if (cache.piecesDensity != density || cache.piecesEdition != Service<GlyphCache>().Edition()) {
    MakePieces(cache, density);
  }

  const Placement snapped = Snapped(placement, pixelsPerUnit);
  const Rect extent = snapped.Box(cache.piecesBox);
  if (!extent.Overlaps(clip)) return;

  // The outline lies under the whole glyph and would show through a fading one, so it fades faster.
  const Color shade = tint.WithAlpha(tint.a * color.a * alpha);
  const PackedColor ink = PackedColor::From(color.WithAlpha(1) * shade);
  const PackedColor outline = PackedColor::From(outlineColor * shade.WithAlpha(shade.a * shade.a));
  const Texture* page = nullptr;
  Batch* batch = nullptr;
  for (const Piece& piece : cache.pieces) {
    if (std::exchange(page, piece.texture) != piece.texture) batch = &list.BatchFor(page, clip, extent);
    const PackedColor fill = piece.color ? PackedColor::From(*piece.color * shade) : ink;
    QuadWriter(*batch, snapped, piece.isOutline ? outline : fill).Stretch(piece.box, piece.uv);
  }
}

void Text::Expose(Fields& fields) {
  Graphic::Expose(fields);
  fields("text", _text);
  fields("size", style.size);
  fields("minSize", style.minSize);
  fields("align", style.alignment, "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight");
  fields("wrap", style.wrap);
  fields("lineSpacing", style.lineSpacing);
  fields("bold", style.bold);
  fields("richText", style.richText);
  fields("outline", style.outlineWidth);
  fields("outlineColor", outlineColor);
}

Text::Cache& Text::Current() const {
  const Rect& room = GetRect().Bounds();
  if (!_cache || _cache->style != style || _cache->room != room) {
    _cache = Cache{style, room, LayOutText(_text, style, room)};
  }
  return *_cache;
}

Vec2 Text::NaturalSize(bool wrap) const {
  TextStyle natural = style;
  natural.minSize = 0;
  natural.wrap = wrap;
  return LayOutText(_text, natural, GetRect().Bounds()).size;
}

void Text::MakePieces(Cache& cache, float density) const {
  auto& glyphs = Service<GlyphCache>();
  cache.piecesDensity = density;
  cache.piecesEdition = glyphs.Edition();
  cache.pieces.clear();
  cache.pieces.reserve(2 * cache.layout.characters.size());

  const auto addPieces = [&](float outlineWidth) {
    for (const TextLayout::Character& character : cache.layout.characters) {
      if (character.code <= U' ') continue;
      const float weight = character.bold ? character.size * kBoldSpread : 0;
      const auto& glyph = glyphs.Get(character.code, character.size * density, (weight + outlineWidth) * density);
      if (!glyph.texture) continue;
      const Vec2 pen = glm::round((character.pen + Vec2(weight, 0)) * density);
      const Rect box{(pen + glyph.box.min) / density, (pen + glyph.box.max) / density};
      cache.piecesBox = cache.pieces.empty() ? box : Union(cache.piecesBox, box);
      cache.pieces.push_back({glyph.texture, box, glyph.uv, character.color, outlineWidth > 0});
    }
  };
  // All outlines come first, so that none covers a neighbouring glyph.
  if (style.outlineWidth > 0) addPieces(style.outlineWidth);
  addPieces(0);
}

}  // namespace engine
