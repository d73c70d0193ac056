/*
 * Runs typed and raw requests against a local HTTP server and follows what the player sees. Masks,
 * messages and the tests' own callbacks all land in `ui.shown`, so its order shows that the mask
 * closes before a result or a complaint appears. Failures are also counted in the log, which tells
 * apart outcomes that look the same on screen.
 */
#include "protocol/net/service_provider.h"

#include <gmock/gmock.h>

#include "foundation/utils/bytes.h"
#include "support/net_test.h"

namespace ServiceProvider {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

const std::string kMask = "mask 请求数据中...";
const std::string kFailure = "fly 服务器链接失败，请稍后重试";

// Builds the body that the server would send: the marshalled record in Base64.
std::string AnswerOf(const Serializer::ISerializable& record) {
  return UtilsExtend::ToBase64(Serializer::Proto::Marshal(record));
}

using ServiceProviderTest = test::NetTest;

TEST_F(ServiceProviderTest, PostsItsFieldsInOrder) {
  // The fields that both requests share. The token comes last and is empty until SetLoginToken, so
  // the second request just appends "abc".
  const std::string common = "device=" + engine::TheDevice().facts.uniqueId + "&version=103&token=";
  GetNowSec(engine::Forever(), nullptr, false);
  RunFrames();
  SetLoginToken("abc");
  GetFormTodayCount(engine::Forever(), 1700000000, nullptr);
  RunFrames();

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/gameRequest/5");
  EXPECT_EQ(requests[0].body, common);
  EXPECT_EQ(requests[1].path, "/gameRequest/13");
  // A request with a record puts it first, as `data`. The Base64 padding is percent-encoded, since
  // a bare equals sign separates names from values in a form.
  EXPECT_EQ(requests[1].body, "data=AwkAAAAA8VNlAAAAAA%3D%3D&" + common + "abc");
}

TEST_F(ServiceProviderTest, EachKindOfAnswerClosesTheMaskAndOnlyARecordCallsBack) {
  ServiceData::ResServerTimeNow now;
  now.Sec = 42;
  // An empty body is no error, yet it calls nothing back. The body cut to 8 characters is still
  // valid Base64, two whole groups or six bytes, so it is the record that is cut short. With
  // status 500 even a good record is ignored, and the player is told.
  const struct {
    test::HttpServer::Answer answer;
    Lines shown;
    std::size_t errors;
  } cases[] = {
      {{AnswerOf(now)}, {kMask, "end mask", "got 42"}, 0},
      {{"AQEAAAA="}, {kMask, "end mask", "got 0"}, 0},
      {{""}, {kMask, "end mask"}, 0},
      {{"AA=="}, {kMask, "end mask"}, 0},
      {{"<html>"}, {kMask, "end mask"}, 1},
      {{AnswerOf(now).substr(0, 8)}, {kMask, "end mask"}, 1},
      {{AnswerOf(now), 500}, {kMask, "end mask", kFailure}, 2},
  };
  for (const auto& [answer, shown, errors] : cases) {
    SCOPED_TRACE(answer.body);
    // The log keeps growing over the cases, so each is measured by the difference.
    const std::size_t errorsBefore = log.Lines(engine::LogLevel::Error).size();
    server.Serve("/gameRequest/5", answer);
    GetNowSec(
        engine::Forever(), [&](auto sec) { ui.shown.push_back("got " + std::to_string(sec)); }, true);
    RunFrames(2);
    EXPECT_EQ(std::exchange(ui.shown, {}), shown);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size() - errorsBefore, errors);
  }
}

TEST_F(ServiceProviderTest, WithNoConnectionOnlyATypedRequestTellsThePlayer) {
  settings.gameServer = test::HttpServer::kDeadAddress;
  std::string error;
  GetNowSec(
      engine::Forever(), [](auto) { FAIL(); }, false);
  UrlRequest(
      engine::Forever(), "raw", [](auto&) {}, nullptr, [&](const std::string& text) { error = text; });
  RunFrames();
  // The failure appears once though two requests failed: the raw one reports through its error
  // callback alone.
  EXPECT_THAT(ui.shown, ElementsAre(kFailure));
  EXPECT_NE(error, "");
}

TEST_F(ServiceProviderTest, AGiftIsPassedOnUnlessItIsRefusedOrItsOwnerIsGone) {
  ServiceData::ResGiftCodeReward gift;
  gift.Reward = {"1#100"};
  // Takes the gift by reference, so each call serves it as it stands then; setting `Msg` below
  // turns the third answer into a refusal.
  const auto redeem = [&](engine::Owner owner) {
    server.Serve("/gameRequest/6", {AnswerOf(gift)});
    GetGiftCode(owner, "code", [&](const auto& reward) { ui.shown.push_back(reward.Reward.at(0)); });
    RunFrames();
    return std::exchange(ui.shown, {});
  };
  EXPECT_THAT(redeem(engine::Forever()), ElementsAre(kMask, "end mask", "1#100"));
  // With a null owner the callback is dropped, but the mask still has to close.
  EXPECT_THAT(redeem(nullptr), ElementsAre(kMask, "end mask"));
  gift.Msg = "已过期";
  EXPECT_THAT(redeem(engine::Forever()), ElementsAre(kMask, "end mask", "alert 已过期"));
}

TEST_F(ServiceProviderTest, AnAnswerPastTheLimitFailsAsALostConnectionDoes) {
  // All zero bits in Base64, which would read as the null record if it were taken whole.
  server.Serve("/gameRequest/6", {std::string(std::size_t{2} << 20, 'A')});
  bool hasFailed = false;
  GetGiftCode(
      engine::Forever(), "code", [](const auto&) { FAIL(); }, [&] { hasFailed = true; });
  RunFrames();
  EXPECT_THAT(ui.shown, ElementsAre(kMask, "end mask", kFailure));
  EXPECT_TRUE(hasFailed);
  // The answer has 2097152 characters, twice the limit.
  EXPECT_EQ(log.Count("more than 1048576 bytes"), 2);
}

// An exception from the caller's own callback is handled like an unreadable answer: the failure
// callback runs and the log names the request. Unlike a lost connection, it shows the player no
// message.
TEST_F(ServiceProviderTest, WhateverGoesWrongWithAnAnswerTakesTheFailurePath) {
  ServiceData::ResGiftCodeReward gift;
  gift.Reward = {"1#100"};
  server.Serve("/gameRequest/6", {AnswerOf(gift)});
  bool hasFailed = false;
  GetGiftCode(
      engine::Forever(), "code", [](const auto&) { throw std::length_error("too many rewards"); },
      [&] { hasFailed = true; });
  RunFrames();
  EXPECT_THAT(ui.shown, ElementsAre(kMask, "end mask"));
  EXPECT_TRUE(hasFailed);
  EXPECT_EQ(log.Count("cannot read the answer to request 6: too many rewards"), 1);
}

TEST_F(ServiceProviderTest, ADamagedTokenDoesNotHoldUpRequests) {
  SetLoginToken("abc");
  // Without a WHERE clause this spoils every protected value, the token among them. The request
  // then goes out with an empty token, and the damaged entry is set aside.
  platform::Database(folder.Path() / "saves/settings.db").Run("UPDATE protected SET value = 'tampered'");
  GetNowSec(engine::Forever(), nullptr, false);
  RunFrames();
  EXPECT_EQ(server.Requests().at(0).form.at("token"), "");
  EXPECT_EQ(log.Count("deviceTokenUser.set-aside-1"), 1);
}

}  // namespace
}  // namespace ServiceProvider
