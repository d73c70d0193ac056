/*
 * Turns numbers into short, rounded or grouped display text. NumShow and NumShowChinese each pass
 * a unit table to WithUnit, which cuts decimals as text through NumStringDotLeft. DotLeft rounds
 * instead, after ShiftedLeft has moved the wanted decimals in front of the point.
 */
#include "foundation/utils/numbers.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "foundation/utils/parse.h"

namespace UtilsExtend {
namespace {

struct Unit {
  // The smallest magnitude that takes the unit: 1000 stays "1000", while 1001 becomes "1.0K".
  std::uint64_t from;
  double divisor;
  std::string_view name;
};

// Largest first.
constexpr Unit kLatinUnits[] = {{1'000'000'001, 1e9, "B"}, {1'000'001, 1e6, "M"}, {1001, 1e3, "K"}};
constexpr Unit kChineseUnits[] = {{10'000'000'000, 1e10, "百亿"}, {10'000'000, 1e7, "千万"}, {10'000, 1e4, "万"}};

// Negating as unsigned also covers the lowest 64-bit value, which has no positive counterpart in
// the signed type.
std::uint64_t Magnitude(std::int64_t num) { return num < 0 ? 0 - static_cast<std::uint64_t>(num) : num; }

std::string WithUnit(std::int64_t num, std::span<const Unit> units) {
  for (const Unit& unit : units) {
    // The first unit that fits wins, which is why the tables must run from large to small.
    if (Magnitude(num) < unit.from) continue;
    // Cutting text moves towards zero for both signs: 1999 gives "1.9K" and -1999 gives "-1.9K".
    return NumStringDotLeft(fmt::format("{:.15g}", static_cast<double>(num) / unit.divisor), 1).append(unit.name);
  }
  return std::to_string(num);
}

// The value times a power of ten, shifted as text so that 2.675 is still a half at two decimals.
long double ShiftedLeft(double value, int decimals) {
  const std::string text = fmt::format("{:.14e}", value);
  const std::vector<std::string_view> parts = engine::Split(text, 'e');
  return Parse<long double>(fmt::format("{}e{}", parts[0], Parse<int>(parts[1]) + decimals));
}

}  // namespace

std::string NumShow(std::int64_t num) { return WithUnit(num, kLatinUnits); }

std::string NumShowChinese(std::int64_t num) { return WithUnit(num, kChineseUnits); }

std::string NumStringDotLeft(std::string_view num, int left) {
  const std::size_t point = num.rfind('.');
  return std::string(point == std::string_view::npos ? num : num.substr(0, point + 1 + std::max(left, 0)));
}

std::string DotLeft(double value, int leftDot) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const int decimals = std::max(leftDot, 0);
  // For 2.675 at two decimals the shift gives 267.5, which rounds to 268 and ends as "2.68".
  const long double rounded = std::round(ShiftedLeft(std::abs(value), decimals));
  // Padding to one digit more than the decimals leaves a zero before the point: 0.05 at two
  // decimals is "005", then "0.05".
  std::string text = fmt::format("{:0{}.0f}", rounded, decimals + 1);
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  // A negative value that rounds to zero loses its sign: -0.001 at two decimals is "0.00".
  return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string NumSplit(std::int64_t num) {
  return fmt::format("{}{}", num < 0 ? "-" : "", fmt::group_digits(Magnitude(num)));
}

std::string NumSplit(std::string_view num) {
  const int value = num.empty() ? 0 : Parse<int>(num);
  return value == 0 ? "" : NumSplit(value);
}

std::string NumNagtive(std::int64_t num, std::string_view plus, std::string_view nagtive) {
  return fmt::format("{}{}", num < 0 ? nagtive : plus, num);
}

}  // namespace UtilsExtend

// Division drops the rest: 9,999,999 gives "9999k" and 10,000,000 gives "10m". Negative numbers
// reach neither unit and are written in full.
std::string NumberUtil::formatNumber(int number) {
  if (number >= 10'000'000) return fmt::format("{}m", number / 1'000'000);
  if (number >= 1000) return fmt::format("{}k", number / 1000);
  return std::to_string(number);
}
