#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/service.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/text_markup.h"

namespace engine {
namespace {

using Character = TextLayout::Character;

// In shares of the font size. The baseline lies where it centres Chinese characters in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.96f;

// Lets a text fit a rectangle that was given its preferred size, whatever the rounding.
constexpr float kSlack = 0.01f;

// Shrinking tries one size after the other, so it does not begin above this.
constexpr float kLargestShrunkSize = 512;

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》】」』”’…％,.;:!?)]}%";
constexpr std::u32string_view kNeverLast = U"（《【「『“‘([{";

bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u3000'; }

// Chinese breaks between any two characters that punctuation does not tie together; other scripts break at spaces.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsBlank(before) || IsWideCharacter(before) || IsWideCharacter(after);
}

float AdvanceOf(const Character& character) {
  constexpr float kSpacesPerTab = 4;
  auto& glyphs = Service<GlyphCache>();
  if (character.code == U'\t') return glyphs.Advance(U' ') * kSpacesPerTab * character.size;
  if (character.code < U' ') return 0;
  return (glyphs.Advance(character.code) + (character.bold ? 2 * kBoldSpread : 0)) * character.size;
}

// Where the line that starts at `begin` ends. Spaces may hang over the edge; a word wider than the line is cut.
int EndOfLine(const std::vector<Character>& characters, int begin, float width) {
  const int count = static_cast<int>(characters.size());
  int lastBreak = begin;
  float x = 0;
  for (int i = begin; i < count; ++i) {
    const char32_t code = characters[i].code;
    if (code == U'\n') return i + 1;
    x += characters[i].advance;
    if (i == begin || IsBlank(code)) continue;
    if (MayBreakBetween(characters[i - 1].code, code)) lastBreak = i;
    if (x > width + kSlack) return lastBreak > begin ? lastBreak : i;
  }
  return count;
}

// Sets a line with its upper left corner at (0, top).
TextLayout::Line SetLine(std::vector<Character>& characters, int begin, int end, float top, float emptySize) {
  float size = begin == end ? emptySize : 0;
  for (int i = begin; i < end; ++i) size = std::max(size, characters[i].size);

  // The spaces at the very end of the text count, since a caret stands behind them.
  const bool endsText = end == static_cast<int>(characters.size());
  float x = 0;
  float width = 0;
  for (int i = begin; i < end; ++i) {
    characters[i].pen = {x, top - kAscent * size};
    x += characters[i].advance;
    if (endsText || !IsBlank(characters[i].code)) width = x;
  }
  return {begin, end, {{0, top - kLineHeight * size}, {width, top}}};
}

// Lines from (0, 0) downwards, with every size scaled so that the style's own becomes `size`.
TextLayout BreakIntoLines(std::vector<Character> characters, const TextStyle& style, float size, float width) {
  for (Character& character : characters) {
    if (size != style.size) character.size *= size / style.size;
    character.advance = AdvanceOf(character);
  }

  TextLayout layout;
  const int count = static_cast<int>(characters.size());
  float top = 0;
  for (int begin = 0;;) {
    const int end = EndOfLine(characters, begin, width);
    const Rect box = layout.lines.emplace_back(SetLine(characters, begin, end, top, size)).box;
    layout.size = {std::max(layout.size.x, box.max.x), -box.min.y};
    if (end == count && (begin == end || characters.back().code != U'\n')) break;
    top -= box.Size().y * style.lineSpacing;
    begin = end;
  }
  layout.characters = std::move(characters);
  return layout;
}

void Align(TextLayout& layout, TextAlignment alignment, const Rect& room) {
  const int cell = static_cast<int>(alignment);
  const Vec2 share = Vec2(cell % 3, cell / 3) * 0.5f;  // Of the spare room: to the left, and above.
  const float top = room.max.y - (room.Size().y - layout.size.y) * share.y;
  for (TextLayout::Line& line : layout.lines) {
    const Vec2 shift(room.min.x + (room.Size().x - line.box.max.x) * share.x, top);
    line.box = {line.box.min + shift, line.box.max + shift};
    for (int i = line.begin; i < line.end; ++i) layout.characters[i].pen += shift;
  }
}

}  // namespace

bool IsWideCharacter(char32_t code) {
  constexpr char32_t kFirstRadical = 0x2E80;
  return code >= kFirstRadical;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& room) {
  const std::vector<Character> characters = ReadMarkup(text, style);
  const float width = style.wrap && room.Size().x > 0 ? room.Size().x : std::numeric_limits<float>::infinity();
  for (float size = style.size;; size = std::max(std::min(size - 1, kLargestShrunkSize), style.minSize)) {
    TextLayout layout = BreakIntoLines(characters, style, size, width);
    const float inkHeight = layout.size.y - (kLineHeight - 1) * size;
    const bool fits = layout.size.x <= room.Size().x + kSlack && inkHeight <= room.Size().y + kSlack;
    if (fits || style.minSize <= 0 || !(size > style.minSize)) {
      Align(layout, style.alignment, room);
      return layout;
    }
  }
}

}  // namespace engine
