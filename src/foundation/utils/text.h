#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "foundation/utils/parse.h"

// Rich-text tags, colours as text, and small changes to texts.
namespace UtilsExtend {

std::string ColorText(std::string_view tx, std::string_view color);
std::string FontSize(std::string_view tx, int size);

// RRGGBBAA with no number sign. Reading also takes RRGGBB, ignores what follows the alpha, and throws FormatError.
std::string ColorToHex(engine::Color color);
engine::Color HexToColor(std::string_view hex);

// All the digits of a text read as one number, 0 for none: "1.0.3" gives 103. Too many throw FormatError.
int FindDigit(std::string_view name);

// The text without its digits.
std::string replaceAllDigt(std::string_view line);

// The text in lines of so many characters.
std::string StringSplitByGap(std::string_view str, int gap);
inline std::string GapLine(std::string_view line, int gap) { return StringSplitByGap(line, gap); }

// What follows the last slash or backslash.
std::string FileOrFolderName(std::string_view path);

}  // namespace UtilsExtend
