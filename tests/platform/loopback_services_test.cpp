/*
 * Runs the game's own network clients against servers on this machine, and checks their answers,
 * the files they serve and how they stop. The fixture clears the server addresses before it makes
 * LoopbackServices, which fills in the empty ones, so tests build their URLs from the settings
 * afterwards. Fetch sends HTTP requests directly, past the game's clients.
 */
#include "platform/services/loopback_services.h"

#include <gmock/gmock.h>

#include "protocol/net/log_push.h"
#include "protocol/net/service_provider.h"
#include "support/net_test.h"

namespace platform {
namespace {

class LoopbackServicesTest : public test::NetTest {
 protected:
  LoopbackServicesTest() {
    settings = {};
    services.emplace(settings, *clock, engine::TheDevice().application);
  }

  // The body, or the error.
  static std::string Fetch(const engine::HttpRequest& request) {
    auto& http = engine::Service<engine::HttpClient>();
    const auto transfer = http.Send(request);
    http.WaitForRequests();
    return transfer->HasFailed() ? transfer->Error() : transfer->Body();
  }

  std::optional<LoopbackServices> services;
};

TEST_F(LoopbackServicesTest, AnswerTheGamesClientsByTheEnginesClock) {
  constexpr std::int64_t kNoonUtc = engine::VirtualClock::kStartUnixMilliseconds / 1000;
  // With the offset of 8 hours set below, noon UTC is 20:00 local time, so the local day began 20
  // hours earlier.
  constexpr std::int64_t kLocalMidnight = kNoonUtc - 20 * 3600;
  clock->SetUtcOffsetSeconds(8 * 3600);
  std::vector<std::int64_t> answers;
  const auto note = [&](auto answer) { answers.push_back(answer); };

  ServiceProvider::GetNowSec(engine::Forever(), note, false);
  RunFrames();
  // The count goes by local calendar days, not by spans of 24 hours: midnight today gives 0, one
  // second before it gives 1, and three days back gives 3.
  for (const std::int64_t then : {kLocalMidnight, kLocalMidnight - 1, kNoonUtc - 3 * 86400}) {
    ServiceProvider::GetFormTodayCount(engine::Forever(), then, note);
    RunFrames();
  }
  ServiceProvider::CheckAdWatched(engine::Forever(), note);
  LogPush::NewLog(LogPush::LogType::AdWatch, nullptr);
  RunFrames();
  ServiceProvider::GetGiftCode(engine::Forever(), "any", [](const auto&) { FAIL(); });
  RunFrames();

  EXPECT_THAT(answers, testing::ElementsAre(kNoonUtc, 0, 1, 3, true));
  EXPECT_EQ(ui.shown.back(), "alert 礼包码不存在");
  EXPECT_EQ(log.Count(R"("type":"adwatch")"), 1);
  EXPECT_EQ(Fetch({.method = engine::HttpRequest::Method::Post,
                   .url = "http://" + settings.gameServer + "/gameRequest/13",
                   .form = {{{"data", "Awk="}}}}),
            "HTTP error 400");
}

TEST_F(LoopbackServicesTest, ServeTheShippedFolderAndNothingElse) {
  folder.Write("shipped/AssetBundles/etc_p", "bundle");
  folder.Write("shipped-secret", "secret");
  std::filesystem::create_symlink(folder.Path() / "shipped-secret", shipped / "link");
  const std::string base = "http://" + settings.downloadServer + "/download/talvik/Android/";

  EXPECT_EQ(Fetch({.url = base + "AssetBundles/etc_p"}), "bundle");
  // The link points out of the folder, encoded slashes hide a way up, a zero byte could cut the
  // name down to the real bundle, and an absolute path could replace the folder when joined to it.
  // The name shipped-secret starts with the folder's own name, so comparing paths as text prefixes
  // would not tell them apart.
  for (const std::string& path :
       std::vector<std::string>{"AssetBundles", "missing", "link", "none%2F..%2Flink", "..%2Fshipped-secret",
                                "AssetBundles/etc_p%00x", folder.Path() / "shipped-secret"}) {
    EXPECT_EQ(Fetch({.url = base + path}), "HTTP error 404") << path;
  }
}

TEST_F(LoopbackServicesTest, LeaveGivenAddressesAloneAndStopWithTheGame) {
  BuildSettings given{.gameServer = "game.example:80"};
  services.emplace(given, *clock, engine::TheDevice().application);
  EXPECT_EQ(given.gameServer, "game.example:80");
  EXPECT_THAT(given.logServer, testing::StartsWith("127.0.0.1:"));
  // Once the services are gone nothing listens at the address, so the fetch fails to connect
  // instead of getting an HTTP status.
  services.reset();
  EXPECT_THAT(Fetch({.url = "http://" + given.logServer}), testing::HasSubstr("connect"));
}

}  // namespace
}  // namespace platform
