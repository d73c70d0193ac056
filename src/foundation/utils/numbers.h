#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the player reads them. Short forms cut their decimals and never round up.
namespace UtilsExtend {

// One decimal at most and a unit: K, M or B above 1000; 万, 千万 or 百亿 from 10000 on.
std::string NumShow(std::int64_t num);
std::string NumShowChinese(std::int64_t num);

// Cuts the text so many characters behind its last point, which stays.
std::string NumStringDotLeft(std::string_view num, int left);

// Rounded to exactly so many decimals, halves away from zero. Zero itself is "0".
std::string DotLeft(double value, int leftDot);

// With commas between the thousands. The text form gives nothing for an empty text and for zero, and throws
// FormatError for what is no 32-bit integer.
std::string NumSplit(std::int64_t num);
std::string NumSplit(std::string_view num);
inline std::string NumSplit(int num) { return NumSplit(std::int64_t{num}); }

// The number behind one of two prefixes. A negative one keeps its own sign as well.
std::string NumNagtive(std::int64_t num, std::string_view plus, std::string_view nagtive);

}  // namespace UtilsExtend

// The shortest of the number texts.
namespace NumberUtil {

// Whole thousands with "k" from 1000 on, whole millions with "m" from ten million on.
std::string formatNumber(int number);

}  // namespace NumberUtil
