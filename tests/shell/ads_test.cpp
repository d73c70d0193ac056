/*
 * Plays rewarded ads through the desktop ad SDK in a booted game and checks when they pay, when
 * the next may be asked for, and how daily limits are counted. A payment adds "$" to notes, while
 * refusals are read from the floating message or the box. Time moves in two ways: game->Wait runs
 * the game on, and SkipAhead sets only the clock. The gate between two ads closes for a minute
 * after a paid one, so tests that ask twice must wait or expect a refusal.
 */
#include <thread>

#include "foundation/build_settings.h"
#include "foundation/utils/time.h"
#include "gamedata/save/data_base.h"
#include "platform/sdk/desktop_ad_sdk.h"
#include "shell/ads/ad_helper.h"
#include "shell/ui/extend.h"
#include "shell_test.h"
#include "support/http_server.h"

namespace {

using engine::Forever;

constexpr const char* kAd = "合成装备";
constexpr const char* kServerDown = "服务器链接失败，请稍后重试";

class AdsTest : public test::ShellTest {
 protected:
  // Also called in the middle of a test to stand for a restart of the game.
  void SetUp() override {
    Boot();
    AdHelper::InitSDK();
    game->RunFrame();
  }

  static platform::DesktopAdSdk& Sdk() {
    // The reference cast throws if another SDK is installed, so a wrong setup fails at once.
    return dynamic_cast<platform::DesktopAdSdk&>(engine::Service<engine::AdSdk>());
  }

  static void StopGameServer() { engine::Service<BuildSettings>().gameServer = test::HttpServer::kDeadAddress; }

  void Ask() { UIManager::GetInstance().GetAd(Forever(), Note("$"), "Revive"); }

  // Asks for a limited ad once the gate is open again, and sits through whatever follows.
  void AskLimited(int limit) {
    game->Wait(60);
    Extend::CreateAd(Forever(), kAd, limit, Note("$"));
    Watch();
  }

  void Watch() {
    // Gives the card time to open; without this, the wait for its absence could end before the ad
    // began.
    game->Wait(0.2);
    game->RunUntil([this] { return !game->FindShown("AdCard"); });
    game->Wait(0.2);
  }

  // Uses the loaded video up, and lets no other load.
  void RunOutOfVideos() {
    // Set before the ad is used up, so that the load which follows it already fails.
    Sdk().loadError = "no fill";
    Ask();
    game->Tap("AdCard/Panel/Close");
  }

  void SkipAhead(std::int64_t seconds) {
    game->Clock().SetUnixMilliseconds(game->Clock().UnixMilliseconds() + seconds * 1000);
  }
};

TEST_F(AdsTest, AWatchedAdPaysIsLoggedAndClosesTheGateForAMinute) {
  EXPECT_TRUE(Sdk().isInitialized);
  Ask();
  game->Wait(2.9);
  // The countdown rounds up: just before the end it still shows 1.
  EXPECT_EQ(game->Read("AdCard/Panel/Timer/Seconds"), "1");
  EXPECT_EQ(notes, "");
  game->RunUntil([this] { return !notes.empty(); }, 0.2);
  EXPECT_FALSE(game->FindShown("tipPage"));

  // The waits of 30, 29 and 1 add up to the minute. The refused requests in between must not start
  // it anew.
  game->Wait(30);
  EXPECT_EQ(log.Count(R"("type":"adwatch")"), 1);
  EXPECT_EQ(log.Count(R"("message":"revive")"), 1);
  Ask();
  EXPECT_EQ(Floating(), "请等待30秒");
  game->Wait(29);
  Ask();
  EXPECT_EQ(Floating(), "请等待1秒");
  game->Wait(1);
  Ask();
  Watch();
  EXPECT_EQ(notes, "$$");
}

TEST_F(AdsTest, AnAdClosedEarlyPaysNothingAndCostsNoWait) {
  Ask();
  game->Wait(2);
  game->Tap("AdCard/Panel/Close");
  EXPECT_FALSE(game->FindShown("tipPage"));
  // Far less than a minute, so the second ad is shown only because the first, closed at 2 seconds,
  // left the gate open.
  game->Wait(2);
  EXPECT_EQ(notes, "");
  Ask();
  Watch();
  EXPECT_EQ(notes, "$");
}

TEST_F(AdsTest, AClockThatIsSetBackKeepsTheGateClosedForAMinuteAtMost) {
  Ask();
  Watch();
  // Measured plainly against the clock, the wait would now be an hour and a minute. It is held to
  // 60 seconds.
  SkipAhead(-UtilsExtend::OneHourSec);
  Ask();
  EXPECT_EQ(Floating(), "请等待60秒");
  game->Wait(60);
  Ask();
  Watch();
  EXPECT_EQ(notes, "$$");
}

TEST_F(AdsTest, AVerificationFromAnotherThreadPaysOnceOnTheMainThread) {
  std::vector<std::thread::id> payers;
  UIManager::GetInstance().GetAd(
      Forever(), [&payers] { payers.push_back(std::this_thread::get_id()); }, kAd);
  // Verifies from a foreign thread while the ad also runs to its end, so the reward could come
  // twice or on the wrong thread.
  std::thread sdkThread(Sdk().callbacks.verified);
  Watch();
  // Must come before the thread object is destroyed, since destroying a joinable thread terminates
  // the program.
  sdkThread.join();
  EXPECT_EQ(payers, std::vector{std::this_thread::get_id()});
}

TEST_F(AdsTest, WithoutAVideoTheGateSaysSoAndClosesForTwentySeconds) {
  RunOutOfVideos();
  game->Wait(6);
  Ask();
  // The first request finds no video and closes the gate; the second meets the closed gate and is
  // told the full 20 seconds.
  Ask();
  EXPECT_EQ(Floating(), "请等待20秒");
  game->Wait(1);
  EXPECT_EQ(Box(), "广告加载中，请稍等片刻");
  game->Tap("confirmBtn");

  // Together with the second above this makes 20, so the gate is open again.
  game->Wait(19);
  // With a callback for the text, the message goes there and no box opens.
  UIManager::GetInstance().GetAd(Forever(), Note("$"), kAd, [this](const std::string& text) { notes += text; });
  game->Wait(0.1);
  EXPECT_EQ(notes, "广告加载中，请稍等片刻");
  EXPECT_FALSE(game->FindShown("tipPage"));
}

TEST_F(AdsTest, LoadingIsTriedFiveTimesAndAgainWhenAnAdIsWanted) {
  AdHelper::ListenError(Forever(), [this](const std::string&) { notes += '!'; });
  RunOutOfVideos();
  game->Wait(20);
  EXPECT_EQ(notes, "!!");
  // Long enough for further attempts, but the count stays at five until an ad is asked for.
  game->Wait(120);
  EXPECT_EQ(notes, "!!!!!");

  Sdk().loadError.reset();
  Ask();
  game->Wait(1.1);
  EXPECT_TRUE(Sdk().IsLoaded());
}

TEST_F(AdsTest, AVideoIsReplacedAfterAnHour) {
  game->Wait(1);
  const int loads = Sdk().loadRequests;
  // A minute short of the hour, with room for the few seconds waited around it.
  SkipAhead(59 * UtilsExtend::OneMinSec);
  game->Wait(2);
  EXPECT_EQ(Sdk().loadRequests, loads);
  SkipAhead(UtilsExtend::OneMinSec);
  game->Wait(2);
  EXPECT_EQ(Sdk().loadRequests, loads + 1);
}

TEST_F(AdsTest, TheDailyLimitOutlastsARestartAndEndsWithTheServersDay) {
  AskLimited(2);
  EXPECT_EQ(Floating(), "合成装备剩余可用次数:1");
  AskLimited(2);
  EXPECT_EQ(Floating(), "合成装备剩余可用次数:0");

  // The count has to come from what was saved, so the third request is refused and unpaid.
  SetUp();
  AskLimited(2);
  EXPECT_EQ(Floating(), "当日观看合成装备已看完");
  EXPECT_EQ(notes, "$$");

  SkipAhead(UtilsExtend::OneDaySec);
  AskLimited(2);
  EXPECT_EQ(Floating(), "合成装备剩余可用次数:1");
  EXPECT_EQ(notes, "$$$");
}

TEST_F(AdsTest, WithTheServerDownAFirstViewIsPaidButNotCounted) {
  StopGameServer();
  // A limit of 0 pays without any message about remaining views.
  AskLimited(0);
  EXPECT_EQ(Floating(), "");
  AskLimited(2);
  EXPECT_EQ(Floating(), kServerDown);
  EXPECT_EQ(notes, "$$");
  // The view under the limit of 2 was paid, but left no entry behind.
  EXPECT_TRUE(DataBase::GetRoleData().AdLogDic.empty());
}

TEST_F(AdsTest, WithTheServerDownACountedAdIsNotShown) {
  // Leaves one counted view on record. That is the difference from the test above: now the server
  // must answer before the ad is shown.
  AskLimited(2);
  StopGameServer();
  AskLimited(2);
  EXPECT_EQ(Floating(), kServerDown);
  EXPECT_EQ(notes, "$");
  EXPECT_FALSE(game->FindShown("tipPage"));
}

}  // namespace
