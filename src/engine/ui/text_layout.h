#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TextAlignment : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// How a text is set. Lengths are in the units of its node.
struct TextStyle {
  float size = 24;
  float minSize = 0;  // When above 0, a text that does not fit shrinks, but no further than this.
  float lineSpacing = 1;
  float outlineWidth = 0;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = true;
  bool bold = false;
  bool richText = true;  // Reads <color=#RRGGBB>, <color=red>, <size=N> and <b>, each up to its closing tag.

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text broken into lines and placed in a rectangle. It comes out the same in every window.
struct TextLayout {
  struct Character {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;  // That of a tag.
    float advance = 0;
    Vec2 pen{0, 0};  // Its left end on the baseline.
  };

  struct Line {
    int begin = 0;  // Its characters, with the spaces and the line break that end it.
    int end = 0;
    Rect box;  // Around them, without those.
  };

  std::vector<Character> characters;  // Without the tags.
  std::vector<Line> lines;            // At least one.
  Vec2 size{0, 0};
};

// How far bold type spreads its strokes to each side, as a share of the font size.
inline constexpr float kBoldSpread = 0.014f;

// Whether it belongs to a script whose characters each fill a square, as Chinese ones do.
bool IsWideCharacter(char32_t code);

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& room);

}  // namespace engine
