/*
 * Turns marked-up UTF-8 into styled characters in one pass over its code points. An accepted tag
 * pushes onto or pops from one of three stacks and leaves no character behind. Whatever else is
 * read is dressed by what the stacks hold at that moment, with the style's own values where they
 * are empty. A refused tag goes through as plain characters, beginning with its "<".
 */
#include "engine/ui/text_markup.h"

#include <algorithm>
#include <utility>

#include "engine/core/parse.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "000000"},  {"white", "FFFFFF"}, {"grey", "808080"}, {"red", "FF0000"},  {"orange", "FFA500"},
    {"yellow", "FFFF00"}, {"green", "008000"}, {"cyan", "00FFFF"}, {"blue", "0000FF"}, {"purple", "800080"},
};

// A name or a hex code, in quotes or not.
std::optional<Color> ParseColor(std::string_view value) {
  const bool isQuoted = value.size() > 1 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0];
  if (isQuoted) value = value.substr(1, value.size() - 2);
  for (const auto& [name, hex] : kColorNames) {
    if (value == name) return Color::FromHex(hex);
  }
  return Color::FromHex(value);
}

std::optional<int> ParseSize(std::string_view value) {
  // An empty optional compares less than any number, so a value that is no number fails this test
  // just as 0 and negative sizes do, and the tag is refused.
  const std::optional<int> size = ToNumber<int>(value);
  return size > 0 ? size : std::nullopt;
}

// The tags that are open, innermost last.
class OpenTags {
 public:
  // Takes what stands between "<" and ">"; false when that is no tag.
  bool Apply(std::string_view tag) {
    // Without a "=" both cuts fall at the end, so the name is the whole tag and the value is
    // empty. "size=30" splits into "size" and "30".
    const std::size_t equals = std::min(tag.find('='), tag.size());
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    if (name == "color") return Open(_colors, ParseColor(value));
    if (name == "size") return Open(_sizes, ParseSize(value));
    if (tag == "b") return Open(_bolds, std::optional(true));
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_sizes);
    return tag == "/b" && Close(_bolds);
  }

  TextLayout::Character Dress(char32_t code, const TextStyle& style) const {
    return {.code = code,
            .size = _sizes.empty() ? style.size : _sizes.back(),
            .bold = style.bold || !_bolds.empty(),
            .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& open, std::optional<T> value) {
    if (value) open.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  // One stack for each kind, so that tags may overlap: a size opened inside bold outlasts the bold
  // that closes before it.
  std::vector<Color> _colors;
  std::vector<int> _sizes;
  std::vector<bool> _bolds;
};

}  // namespace

std::vector<TextLayout::Character> ReadMarkup(std::string_view text, const TextStyle& style) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<TextLayout::Character> characters;
  characters.reserve(codes.size());
  OpenTags tags;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The search stops at the next "<" as well, so a lone "<" stays in the text and does not
    // swallow a real tag that follows it.
    const std::size_t end = style.richText && codes[i] == U'<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
    if (end != codes.npos && codes[end] == U'>' && tags.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
      i = end;
    } else {
      characters.push_back(tags.Dress(codes[i], style));
    }
  }
  return characters;
}

}  // namespace engine
