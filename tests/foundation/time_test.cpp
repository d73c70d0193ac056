/*
 * Checks local days, date texts and durations on a virtual clock that is set to UTC+8. The clock
 * is a shared service, so a test changes the time or the zone there and the helpers pick it up.
 * One test replaces it with the system clock, because a change to summer time needs the C
 * library's zone rules.
 */
#include "foundation/utils/time.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "platform/system/system_clock.h"
#include "support/engine_test.h"

namespace UtilsExtend {
namespace {

// 15 January 2025 in UTC+8, where the virtual clock starts at 20:00.
constexpr std::int64_t kMidnight = 1'736'870'400;

class TimeTest : public test::EngineTest {
 protected:
  TimeTest() { clock->SetUtcOffsetSeconds(8 * OneHourSec); }
};

TEST_F(TimeTest, TheEpochKeepsItsFirstZoneAndUnixTimeKnowsNone) {
  const std::int64_t now = CurTimeOfMills();
  EXPECT_EQ(dtStart().time_since_epoch().count(), 8 * OneHourSec);
  clock->SetUtcOffsetSeconds(9 * OneHourSec);
  // The epoch still carries eight hours after the clock has moved to nine.
  EXPECT_EQ(dtStart().time_since_epoch().count(), 8 * OneHourSec);
  EXPECT_EQ(CurTimeOfMills(), now);
}

TEST_F(TimeTest, DaysBeginJustAfterLocalMidnight) {
  const struct {
    std::int64_t sinceMidnight;
    bool today;
    // The gap rounds up to whole days: one second past midnight is already 1, and a full day is
    // still 1. Being today excludes both midnights, which is why the two answers differ at
    // OneDaySec.
    int gap;
  } cases[] = {{0, false, 0},
               {1, true, 1},
               {OneDaySec - 1, true, 1},
               {OneDaySec, false, 1},
               {OneDaySec + 3600, false, 2},
               {-1, false, 0},
               {-OneDaySec - 1, false, -1}};
  for (const auto& [sinceMidnight, today, gap] : cases) {
    EXPECT_EQ(checkIsToday(kMidnight + sinceMidnight), today) << sinceMidnight;
    EXPECT_EQ(TimeGapDay(kMidnight + sinceMidnight), gap) << sinceMidnight;
  }
  const std::int64_t nextWeek = kMidnight + 7 * OneDaySec;
  // The second argument takes the place of the current time.
  EXPECT_TRUE(checkIsToday(nextWeek + OneHourSec, nextWeek + 2 * OneHourSec));
  EXPECT_FALSE(checkIsToday(nextWeek - OneHourSec, nextWeek + 2 * OneHourSec));
}

TEST_F(TimeTest, TheDayOnWhichClocksChangeBeginsAtItsOwnMidnight) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // The C library has to read the changed variable before local times follow it.
  tzset();
  engine::Provide<engine::Clock>(std::make_unique<platform::SystemClock>());
  constexpr std::int64_t kLastWinterMidnight = 1'743'289'200;
  constexpr std::int64_t kThatAfternoon = kLastWinterMidnight + 14 * OneHourSec;
  EXPECT_TRUE(checkIsToday(kLastWinterMidnight + 1, kThatAfternoon));
  // By the afternoon the offset is an hour larger than at midnight. Using it for the whole day
  // would start the day an hour early and count this second as today.
  EXPECT_FALSE(checkIsToday(kLastWinterMidnight - 1, kThatAfternoon));
}

TEST_F(TimeTest, SecondsRoundToEvenAndDatesAreLocal) {
  // Halves go to the even second, so 1500 and 2500 both give 2.
  for (const auto& [mills, seconds] : {std::pair{1499, 1}, {1500, 2}, {2500, 2}, {2501, 3}}) {
    clock->SetUnixMilliseconds(mills);
    EXPECT_EQ(CurTimeOfSeconds(), seconds);
  }
  // The hour is on the twelve-hour clock, so 65 seconds after midnight reads 12:01:05.
  EXPECT_EQ(TimeStampeToDateTimeString(kMidnight + 65), "2025-01-15 12:01:05");
  EXPECT_EQ(ConvertStringToDateTime(kMidnight - 1, "yy年M月dd日 HH/hh"), "25年1月14日 23/11");
}

TEST_F(TimeTest, DurationsHaveTwoUnitsAtMost) {
  // The two largest units that are not zero are kept: 3725 seconds drop their last 5, and the
  // final case goes from the year straight to the second. A month counts 30 days and a year 360.
  // Each unit carries the minus sign.
  for (const auto& [gap, text] : {std::pair{0, "0秒"},
                                  {3599, "59分钟59秒"},
                                  {3600, "1小时"},
                                  {3725, "1小时2分钟"},
                                  {90061, "1天1小时"},
                                  {-65, "-1分钟-5秒"},
                                  {2592000, "1个月"},
                                  {31104001, "1年1秒"}}) {
    EXPECT_EQ(GetDay(gap), text);
  }
}

TEST_F(TimeTest, ATimestampJoinsTheTimesLastDigitsAndADraw) {
  // This brings the seconds to a value ending in 007, and always moves forward by at least 8. The
  // result begins with a bare 7, so the digits are not padded.
  clock->Advance(1007 - CurTimeOfSeconds() % 1000);
  engine::Random::Seed(3);
  const std::string draw = std::to_string(engine::Random::Range(0, 9999));
  engine::Random::Seed(3);
  EXPECT_EQ(std::to_string(GetTimestamp()), "7" + draw);
}

}  // namespace
}  // namespace UtilsExtend
