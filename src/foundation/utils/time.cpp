/*
 * Reads the wall clock and turns Unix seconds into local dates, day distances and text. Local
 * values come from adding the zone's offset for the moment in question, and both day functions
 * rest on the same distance from local midnight. Dates are written by walking the pattern run by
 * run, durations by taking off the largest unit that fits.
 */
#include "foundation/utils/time.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/utils/parse.h"

namespace UtilsExtend {
namespace {

namespace chrono = std::chrono;

struct DurationUnit {
  std::int64_t seconds;
  std::string_view name;
};

// Largest first. A month has 30 days and a year 12 months.
constexpr DurationUnit kDurationUnits[] = {
    {OneDaySec * 360, "年"}, {OneDaySec * 30, "个月"}, {OneDaySec, "天"}, {OneHourSec, "小时"}, {OneMinSec, "分钟"},
};

const engine::Clock& TheClock() { return engine::Service<engine::Clock>(); }

// Cuts the fraction off where CurTimeOfSeconds rounds, so the two can differ by one: 1,700 ms
// gives 1 here and 2 there.
std::int64_t WholeUnixSeconds() { return CurTimeOfMills() / 1000; }

// The calendar runs from year 1 to 9999.
chrono::local_seconds LocalTime(std::int64_t unixSeconds) {
  constexpr std::int64_t kFirstSecond = -62'135'596'800;
  constexpr std::int64_t kLastSecond = 253'402'300'799;
  // The bounds apply to the Unix second, before the zone's offset is added.
  if (unixSeconds < kFirstSecond || unixSeconds > kLastSecond) throw std::out_of_range("the time is off the calendar");
  return chrono::local_seconds(chrono::seconds(unixSeconds + TheClock().UtcOffsetSeconds(unixSeconds)));
}

// A type of its own lets dtStart keep the value as a service. The conversion runs when the object
// is built, and later calls read the stored result.
struct Epoch {
  chrono::local_seconds local = LocalTime(0);
};

double SecondsIntoDay(std::int64_t sec, std::int64_t nowSec) {
  // Since 0 stands for the present, the Unix epoch itself cannot be passed as the reference
  // moment.
  const std::int64_t now = nowSec != 0 ? nowSec : WholeUnixSeconds();
  // This counts local seconds, so an offset must come off before it can be compared with Unix
  // time. At an offset of 7,200, now = 100,000 is local 107,200 and its midnight is local 86,400,
  // which is Unix 79,200.
  const std::int64_t localMidnight =
      chrono::local_seconds(chrono::floor<chrono::days>(LocalTime(now))).time_since_epoch().count();
  // On a day when the clocks change, midnight had another offset than now.
  const std::int64_t nearMidnight = localMidnight - TheClock().UtcOffsetSeconds(now);
  // Both sides become doubles before the subtraction, so an extreme `sec` cannot overflow an
  // integer.
  return static_cast<double>(sec) - static_cast<double>(localMidnight - TheClock().UtcOffsetSeconds(nearMidnight));
}

// The number that a run of one letter stands for in a date pattern.
std::optional<long> DateField(chrono::local_seconds local, char letter, std::size_t width) {
  const auto day = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(local - day);
  switch (letter) {
    case 'y':
      return width <= 2 ? static_cast<int>(date.year()) % 100 : static_cast<int>(date.year());
    case 'M':
      return static_cast<unsigned>(date.month());
    case 'd':
      return static_cast<unsigned>(date.day());
    case 'H':
      return time.hours().count();
    case 'h':
      // Midnight and noon both give 12 here, never 0.
      return chrono::make12(time.hours()).count();
    case 'm':
      return time.minutes().count();
    case 's':
      return time.seconds().count();
    default:
      // No number means that the run is not a field, and the caller copies it into the text as it
      // stands.
      return std::nullopt;
  }
}

}  // namespace

chrono::local_seconds dtStart() { return engine::Service<Epoch>().local; }

std::int64_t CurTimeOfMills() { return TheClock().UnixMilliseconds(); }

std::int64_t CurTimeOfSeconds() {
  return chrono::round<chrono::seconds>(chrono::milliseconds(CurTimeOfMills())).count();
}

float AppRunTimeSec() { return static_cast<float>(engine::RealSeconds()); }

int GetTimestamp() {
  constexpr int kRandomLimit = 9999;
  // The draw leaves 9999 out, so the longest result is 9999998, which fits an int. Leading zeros
  // are not kept, so different pairs can meet: 42 with 7 and 4 with 27 both give 427.
  return Parse<int>(fmt::format("{}{}", WholeUnixSeconds() % 1000, engine::Random::Range(0, kRandomLimit)));
}

bool checkIsToday(std::int64_t sec, std::int64_t nowSec) {
  const double seconds = SecondsIntoDay(sec, nowSec);
  return seconds > 0 && seconds < OneDaySec;
}

int TimeGapDay(std::int64_t sec, std::int64_t nowSec) {
  constexpr float kMostDays = 2e9f;  // Fits an int.
  const auto days = static_cast<float>(SecondsIntoDay(sec, nowSec) / OneDaySec);
  // Rounding up makes one second past midnight day 1 and 86,401 seconds day 2, while one second
  // before midnight is still day 0. The clamp must come before the cast, because converting a
  // float that does not fit an int is undefined.
  return static_cast<int>(std::clamp(std::ceil(days), -kMostDays, kMostDays));
}

std::string ConvertStringToDateTime(std::int64_t timeStampSec, std::string_view formatString) {
  const chrono::local_seconds local = LocalTime(timeStampSec);
  std::string text;
  while (!formatString.empty()) {
    const std::string_view run = formatString.substr(0, formatString.find_first_not_of(formatString.front()));
    const std::optional<long> field = DateField(local, run.front(), run.size());
    // The length of the run is the least width, filled with zeros: in March "M" gives "3" and "MM"
    // gives "03". Separators take the other branch.
    text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
    formatString.remove_prefix(run.size());
  }
  return text;
}

std::string TimeStampeToDateTimeString(std::int64_t timeStampSec) {
  // The 12-hour clock with no mark for the half of the day is the established form.
  return ConvertStringToDateTime(timeStampSec, "yyyy-MM-dd hh:mm:ss");
}

std::string GetDay(std::int64_t gap) {
  std::string text = dayStr(gap);
  // The first call has already reduced `gap`, so this one writes the next unit that is not zero:
  // 3,605 gives one hour and five seconds. Anything smaller is dropped.
  if (gap != 0) text += dayStr(gap);
  return text;
}

std::string dayStr(std::int64_t& gap) {
  // Only the low 32 bits choose the unit, which is right for 68 years.
  const auto seconds = static_cast<std::int32_t>(gap);
  for (const DurationUnit& unit : kDurationUnits) {
    // Division cuts toward zero, so a negative gap gives negative counts: -90 is written as -1
    // minute and leaves -30.
    if (const std::int64_t count = seconds / unit.seconds; count != 0) {
      gap -= count * unit.seconds;
      return fmt::format("{}{}", count, unit.name);
    }
  }
  return fmt::format("{}秒", std::exchange(gap, 0));
}

}  // namespace UtilsExtend
