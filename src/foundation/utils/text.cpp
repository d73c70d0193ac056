/*
 * Wraps text in rich-text tags, turns colours into hex and back, and filters or breaks text by
 * character. The digit functions share one filter, which decodes UTF-8, drops characters by a
 * predicate and encodes the rest again.
 */
#include "foundation/utils/text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/utf8.h"

namespace UtilsExtend {
namespace {

// The zeros of the scripts that have decimal digits, the full-width forms last.
constexpr char32_t kZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                               0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                               0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                               0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// Each script's ten digits follow its zero without a gap, so zero to zero + 9 covers them.
bool IsDigit(char32_t c) {
  return std::ranges::any_of(kZeros, [c](char32_t zero) { return c >= zero && c <= zero + 9; });
}

std::string Without(std::string_view text, bool (*unwanted)(char32_t)) {
  // Filtering works on decoded characters because a digit outside ASCII takes several bytes.
  std::u32string characters = engine::DecodeUtf8(text);
  std::erase_if(characters, unwanted);
  return engine::EncodeUtf8(characters);
}

long ToByte(float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); }

}  // namespace

std::string ColorText(std::string_view tx, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, tx);
}

std::string FontSize(std::string_view tx, int size) { return fmt::format("<size={}>{}</size>", size, tx); }

std::string ColorToHex(engine::Color color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

engine::Color HexToColor(std::string_view hex) {
  constexpr std::size_t kDigits = 8;
  const auto color = engine::Color::FromHex(hex.substr(0, kDigits));
  if (!color || hex.starts_with('#')) throw FormatError(fmt::format("\"{}\" is not a colour", hex));
  return *color;
}

// Signs and points are dropped along with the letters, so "-12" gives 12 and "1.5" gives 15.
int FindDigit(std::string_view name) {
  const std::string digits = Without(name, [](char32_t c) { return !IsDigit(c); });
  return digits.empty() ? 0 : Parse<int>(digits);
}

std::string replaceAllDigt(std::string_view line) { return Without(line, IsDigit); }

std::string StringSplitByGap(std::string_view str, int gap) {
  std::u32string lines;
  int column = 0;
  for (const char32_t c : engine::DecodeUtf8(str)) {
    // The break goes in before the character that would not fit, so the text never gains one at
    // its end: "abcde" with a gap of 2 gives "ab", "cd" and "e". A gap of 0 or less puts a break
    // before every character. Line breaks already in the text count as characters and do not
    // restart the column.
    if (column >= gap) {
      lines += U'\n';
      column = 0;
    }
    lines += c;
    ++column;
  }
  return engine::EncodeUtf8(lines);
}

std::string FileOrFolderName(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  // A path that ends in a separator gives an empty name.
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

}  // namespace UtilsExtend
