#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The time of day, calendar days in the device's time zone, and dates and durations as text. Any thread may call these
// but GetTimestamp, which draws a random number.
namespace UtilsExtend {

inline constexpr std::int64_t OneMinSec = 60;
inline constexpr std::int64_t OneHourSec = OneMinSec * 60;
inline constexpr std::int64_t OneDaySec = OneHourSec * 24;
inline constexpr std::int64_t OneMinMills = OneMinSec * 1000;
inline constexpr std::int64_t OneHourMills = OneMinMills * 60;
inline constexpr std::int64_t OneDayMills = OneHourMills * 24;

// The Unix epoch as a local date and time, in the time zone that the device had when this was first asked.
std::chrono::local_seconds dtStart();

// Unix time, also where the zone's offset has changed since `dtStart`; the seconds are rounded to the nearest.
std::int64_t CurTimeOfMills();
std::int64_t CurTimeOfSeconds();

// Real seconds since the game started.
float AppRunTimeSec();

// A short number that is unlikely to repeat: the last three digits of the Unix time, then up to four random ones.
int GetTimestamp();

// Both measure `sec` from the local midnight that begins the day of `nowSec`, or today for 0. That midnight itself is
// not today, and is day 0; the rest of the day is day 1.
bool checkIsToday(std::int64_t sec, std::int64_t nowSec = 0);
int TimeGapDay(std::int64_t sec, std::int64_t nowSec = 0);

// The local date and time in a pattern of yyyy, MM, dd, HH, hh (12-hour clock), mm and ss. A single letter drops the
// leading zero, yy the century. Both turn a time into text, whatever the first one's name says.
std::string ConvertStringToDateTime(std::int64_t timeStampSec, std::string_view formatString);
std::string TimeStampeToDateTimeString(std::int64_t timeStampSec);

// So many seconds in their two largest units, such as "1小时2分钟".
std::string GetDay(std::int64_t gap);

// The same in the largest unit alone, which is taken off `gap`.
std::string dayStr(std::int64_t& gap);

}  // namespace UtilsExtend
