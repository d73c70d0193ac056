/*
 * Checks how numbers, text and colours are formatted and parsed, and how random names are drawn.
 * Most tests list actual and expected texts in pairs, chosen at the bounds where a result changes
 * its form. Input that cannot be parsed throws FormatError in several of the helpers.
 */
#include "foundation/utils/text.h"

#include <algorithm>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/random.h"

namespace UtilsExtend {
namespace {

using Cases = std::initializer_list<std::pair<std::string, const char*>>;

void ExpectAll(Cases cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumbersTest, ShortFormsCutAndChangeUnitAtTheirBounds) {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  // The unit changes just above its bound, so 1000 stays as it is. Digits are cut and not rounded:
  // 1,999,999 gives 1.9M. An exact multiple shows no decimal, hence 2K but 1.0K for 1001. The
  // lowest integer has no positive twin, so it cannot simply be negated.
  ExpectAll({{NumShow(1000), "1000"},
             {NumShow(1001), "1.0K"},
             {NumShow(2000), "2K"},
             {NumShow(-1500), "-1.5K"},
             {NumShow(1'000'000), "1000K"},
             {NumShow(1'999'999), "1.9M"},
             {NumShow(1'000'000'000), "1000M"},
             {NumShow(kLowest), "-9223372036.8B"},
             {NumShowChinese(9999), "9999"},
             {NumShowChinese(-25000), "-2.5万"},
             {NumShowChinese(123'456'789), "12.3千万"},
             {NumShowChinese(10'000'000'000), "1百亿"},
             {NumberUtil::formatNumber(-5000), "-5000"},
             {NumberUtil::formatNumber(9'999'999), "9999k"},
             {NumberUtil::formatNumber(12'345'678), "12m"},
             {NumStringDotLeft("1.5", 0), "1."}});
}

TEST(NumbersTest, DecimalsSeparatorsAndSigns) {
  // The double nearest 2.675 lies slightly below it, yet the result is 2.68, so rounding follows
  // the decimal digits. A value that rounds to zero loses its minus sign. For NumSplit, zero as a
  // number and zero as text give different results.
  ExpectAll({{DotLeft(0, 2), "0"},
             {DotLeft(1, 2), "1.00"},
             {DotLeft(2.675, 2), "2.68"},
             {DotLeft(-0.05, 3), "-0.050"},
             {DotLeft(-0.001, 1), "0.0"},
             {DotLeft(2.5, -1), "3"},
             {NumSplit(0), "0"},
             {NumSplit(-123), "-123"},
             {NumSplit("-1234567"), "-1,234,567"},
             {NumSplit("0"), ""},
             {NumSplit(""), ""},
             {NumNagtive(-5, "+", "-"), "--5"}});
  EXPECT_THROW(NumSplit("1,234"), FormatError);
}

TEST(TextTest, WorksOnCharactersAndNotBytes) {
  // Each Chinese character takes three bytes in UTF-8, so counting bytes would break after the
  // first. No line break follows when the text ends exactly at the gap.
  ExpectAll({{StringSplitByGap("一二三abcd", 3), "一二三\nabc\nd"},
             {StringSplitByGap("abc", 3), "abc"},
             {GapLine("ab", 0), "\na\nb"},
             {replaceAllDigt("第1波２"), "第波"},
             {FileOrFolderName("a/b\\c.txt"), "c.txt"},
             {FileOrFolderName("a/"), ""}});
  // The digits are joined across whatever separates them, and a number too large for the result
  // throws.
  EXPECT_EQ(FindDigit("1.0.3"), 103);
  EXPECT_EQ(FindDigit("none"), 0);
  EXPECT_THROW(FindDigit("frame_99999999999"), FormatError);
}

TEST(TextTest, HexColoursTakeNoNumberSign) {
  EXPECT_EQ(HexToColor("ff0000"), engine::kRed);
  // Text after the eighth digit is ignored, whereas seven digits are refused.
  EXPECT_EQ(ColorToHex(HexToColor("0A7f80c3 and more")), "0A7F80C3");
  for (const char* hex : {"#FF0000", "FF0000F", "FFF", "GG0000", ""}) EXPECT_THROW(HexToColor(hex), FormatError) << hex;
}

TEST(RandomNameTest, TheTablesAreFullAndHaveNoNameTwice) {
  const auto distinctByLength = [](const auto& table) {
    std::array<int, 3> counts{};
    // The set drops repeated names and the index is the length, so an empty name would show in the
    // first count and one longer than two units would throw.
    for (const std::string_view name : std::set(table.begin(), table.end())) ++counts.at(engine::Utf16Length(name));
    return counts;
  };
  // The counts add up to 283 surnames and to 1444 second names for women, the upper bounds used in
  // the draws below.
  EXPECT_EQ(distinctByLength(firName), (std::array{0, 218, 65}));
  EXPECT_EQ(distinctByLength(manSecond), (std::array{0, 118, 331}));
  EXPECT_EQ(distinctByLength(womanSecond), (std::array{0, 96, 1348}));
  EXPECT_EQ(firName[218], "公冶");
  EXPECT_EQ(std::ranges::count_if(manSecond, [](auto name) { return std::ranges::count(womanSecond, name); }), 2);

  engine::Random::Seed(5);
  const std::string name = RandomName(false);
  // The same seed replays the same draws, so the name can be rebuilt, provided that the surname is
  // drawn first.
  engine::Random::Seed(5);
  const std::string surname(firName[RandomRange(0, 283)]);
  EXPECT_EQ(name, surname + std::string(womanSecond[RandomRange(0, 1444)]));
}

}  // namespace
}  // namespace UtilsExtend
