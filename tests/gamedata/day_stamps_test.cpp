/*
 * Checks when the daily counters start again. Ask puts the same stamp into both day records,
 * requests them from DataBase and returns what the callbacks received. A stamp of today is
 * answered without a request, while an older one waits for the time the test server gives.
 */
#include <gmock/gmock.h>

#include "foundation/utils/bytes.h"
#include "gamedata/save/data_base.h"
#include "protocol/messages/requests.h"
#include "protocol/serializer/proto.h"
#include "support/net_test.h"

namespace DataBase {
namespace {

using testing::ElementsAre;

constexpr std::int64_t kToday = engine::VirtualClock::kStartUnixMilliseconds / 1000;
constexpr std::int64_t kYesterday = kToday - 86'400;

class DayStampsTest : public test::NetTest {
 protected:
  void SetServerTime(std::int64_t seconds) {
    ServiceData::ResServerTimeNow answer;
    answer.Sec = seconds;
    server.Serve("/gameRequest/5", {UtilsExtend::ToBase64(Serializer::Proto::Marshal(answer))});
  }

  // What the callbacks get, from both stamps at the given time and three ads watched: the ads' stamp and count, then
  // the save's stamp.
  std::vector<std::int64_t> Ask(std::int64_t stamp) {
    // A new day record for every call, so no answer of an earlier call is left in it.
    RoleData& save = GetRoleData();
    save.AdFlashTimeData = std::make_shared<Data::AdFlashTimeData>();
    save.AdFlashTimeData->LastFlashSec = save.FlashTimesSec = stamp;
    save.AdFlashTimeData->GoldAdTimes = 3;

    std::vector<std::int64_t> seen;
    GetAdTimeData(engine::Forever(), [&](const auto& day) { seen = {day.LastFlashSec, day.GoldAdTimes}; });
    // Gives a request and its answer the frames they need before the next question.
    RunFrames(2);
    GetDataTimeInfo(engine::Forever(), [&](const RoleData& record) { seen.push_back(record.FlashTimesSec); });
    RunFrames(2);
    return seen;
  }
};

TEST_F(DayStampsTest, OnlyTheServerBeginsANewDay) {
  EXPECT_THAT(Ask(kToday - 60), ElementsAre(kToday - 60, 3, kToday - 60));
  EXPECT_TRUE(server.Requests().empty());

  // Without an answer neither callback runs, so the list stays empty.
  EXPECT_THAT(Ask(kYesterday), ElementsAre()) << "the server fails";

  SetServerTime(kYesterday + 60);
  // By the server's time the day is still the same, so stamps and count stay.
  EXPECT_THAT(Ask(kYesterday), ElementsAre(kYesterday, 3, kYesterday)) << "the device's clock was set forward";

  SetServerTime(kToday);
  // Now both stamps take the server's time and the three ads are forgotten.
  EXPECT_THAT(Ask(kYesterday), ElementsAre(kToday, 0, kToday));
}

}  // namespace
}  // namespace DataBase
