/*
 * Sends log records to a local server and checks their form, their retries and their silence
 * towards the player. The last test covers LoggerHelper, which writes to the local log instead.
 */
#include "protocol/net/log_push.h"

#include <nlohmann/json.hpp>

#include "protocol/net/logger_helper.h"
#include "support/net_test.h"

namespace LogPush {
namespace {

using LogPushTest = test::NetTest;

TEST_F(LogPushTest, SendsTheRecordInLowerCaseAndTakesAnyAnswer) {
  engine::TheDevice().facts = {.uniqueId = "AB12", .name = "My \"Phone\""};
  for (const char* answer : {"ok", "", "\xff<garbage"}) {
    server.Serve("/log/push", {answer});
    NewLog(LogType::PlayerLevel, [](LogBean& bean) { bean.Message = "复活X"; });
    RunFor(1);
  }
  // Three records make three requests: an empty or garbled body still counts as taken and brings
  // no retry.
  ASSERT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(server.Requests()[0].form,
            (std::map<std::string, std::string>{
                {"log", R"({"gamename":"talvik","type":"playerlevel","timesec":0,"sdkname":null,"device":"ab12",)"
                        R"("devicename":"my \"phone\"","message":"\u590d\u6d3bx","rolelevel":0})"}}));
}

TEST_F(LogPushTest, RetriesEverMoreSlowlyUntilTheServerTakesIt) {
  std::vector<int> attemptSeconds;
  settings.logServer = test::HttpServer::kDeadAddress;
  // The callback that fills the record runs again for later attempts, so it can note their times.
  NewLog(LogType::AdWatch, [&](LogBean&) { attemptSeconds.push_back(static_cast<int>(clock->RealSeconds())); });
  RunFor(1);
  settings.logServer = server.Address();
  server.Serve("/log/push", {.status = 503});
  // The server starts to take records at second 20, between the attempts at 15 and 30.
  RunFor(19);
  server.Serve("/log/push", {});
  RunFor(60);

  // The gaps are 0, 5, 10 and 15 seconds. The 503 at second 5 announces the wait of 10000 ms, and
  // nothing follows the success at 30.
  EXPECT_EQ(attemptSeconds, (std::vector{0, 0, 5, 15, 30}));
  EXPECT_EQ(log.Count("send failed will retry in  10000ms,err:HTTP error 503"), 1);
  EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 8u);
  EXPECT_TRUE(ui.shown.empty());
}

TEST(LoggerHelperTest, WritesItsArgumentsAsOneJsonListUnlessSwitchedOff) {
  test::LogCapture log;
  for (const bool show : {false, true}) {
    // The switch is shared state, and the loop leaves it on.
    LoggerHelper::show = show;
    LoggerHelper::Warning({"a", 1, nullptr});
    LoggerHelper::Except(std::runtime_error("broken"), "menu/open");
  }
  EXPECT_EQ(log.Lines(engine::LogLevel::Warning), std::vector<std::string>{R"(["a",1,null])"});
  EXPECT_EQ(log.Lines(engine::LogLevel::Info), std::vector<std::string>{"menu/open"});
  EXPECT_EQ(log.TakeExceptions(), std::vector<std::string>{"broken"});
}

}  // namespace
}  // namespace LogPush
