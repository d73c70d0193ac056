/*
 * Starts the whole game against a loopback update server and checks which bundles it ends up with:
 * the shipped ones, the cached ones or downloaded ones. A test arranges the server's manifest and
 * answers, the stored manifest and the cache, then starts the game and reads the log, the screen,
 * the requests and the stored manifest. Store and cache live on between the starts of one test, so
 * the order of starts is part of each case. TakeFetched empties its list, so each check covers
 * only the requests since the one before. The last fixture runs the update coroutine by itself.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/coroutine.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ui/image.h"
#include "hotupdate/support/update_game_test.h"
#include "hotupdate/update/asset_bundle_update.h"
#include "platform/net/curl_http.h"
#include "shell/resources/hu_resources.h"

namespace ScriptBridge {
namespace {

namespace fs = std::filesystem;
using test::UpdateServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Lines = std::vector<std::string>;

// The real client, but one that lets frames run while a request is in flight, and gives a stalled one up after so long.
class HastyHttp final : public engine::HttpClient {
 public:
  // The limit is shortened only for the one path under test and only where the request has a stall
  // limit, so other transfers keep theirs.
  std::unique_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override {
    engine::HttpRequest hasty = request;
    if (request.stallSeconds > 0 && request.url.ends_with(stallingPath)) hasty.stallSeconds = 0.1f;
    return _real.Send(hasty);
  }
  void Pump() override { _real.Pump(); }
  bool HasRequestsInFlight() const override { return _real.HasRequestsInFlight(); }
  // With waits off this returns at once and frames go on while an answer is held back, so a test
  // can read the screen in the middle of a download.
  void WaitForRequests() override {
    if (waits) _real.WaitForRequests();
  }

  std::string stallingPath = "none";
  bool waits = true;

 private:
  platform::CurlHttp _real;
};

class HotUpdateTest : public test::UpdateGameTest {
 protected:
  // Boots, and gives the lines that tell which way the update went.
  Lines BootAndTellWay() {
    // The log also holds the lines of earlier starts in the same test; the count taken here marks
    // where those of this start begin.
    const std::size_t before = log.Lines(engine::LogLevel::Info).size();
    Boot();
    Lines lines = log.Lines(engine::LogLevel::Info);
    lines.erase(lines.begin(), lines.begin() + before);
    std::erase_if(lines,
                  [](const std::string& line) { return line != "ClearCache" && !line.starts_with("Load From"); });
    return lines;
  }

  // The service owns the client. The reference lets a test change stallingPath and waits while the
  // game runs.
  HastyHttp& LaunchHasty() {
    Launch();
    return engine::Provide<engine::HttpClient>(std::make_unique<HastyHttp>());
  }

  // Puts a bundle that the game does not have on the server, as a newer version.
  void OfferExtraBundle(const std::string& file) {
    UpdateManifest manifest = Numbered(+1);
    // Hash, checksum and size are those of the given file, so if the bundle is refused, the cause
    // lies in the file itself and not in its manifest entry.
    manifest.Items["extra_p"] = {"extra_p", engine::BundleHash(file), engine::BundleChecksum(file), std::ssize(file)};
    server.SetManifest(manifest);
    server.http.Serve(UpdateServer::BundlePath("extra_p"), {file});
  }

  void PublishAPicture() {
    server.Publish(
        {{"Image_p/Option/map01.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="7"></svg>)"}});
  }
  // Tells the published picture by its width of 7. The shipped one has another width, which
  // AChangedPictureCostsOneDownload checks before it publishes.
  static bool HasThePicture() { return HUResources::Load<engine::Sprite>("Image_p/Option/map01")->size.x == 7; }

  // Some tests compare this list exactly with the fetched names, so the bundles have to be asked
  // for in the order of the manifest's items.
  Lines AllBundles() const {
    Lines names;
    for (const auto& [name, item] : shipped.Items) names.push_back(name);
    return names;
  }

  // The update has ended, one way or the other, within a minute.
  bool RunUntilGameOrDialog() {
    return game->RunUntil([&] { return game->FindShown("WelcomePage") || game->FindShown("Dialog"); });
  }

  const std::string picturePath = UpdateServer::BundlePath("image_p");
};

// Versions are counted from the shipped one.
struct Decision {
  const char* name;
  // Empty for a first start; otherwise the game starts once and its stored manifest is then
  // replaced by one of this version.
  std::optional<int> stored;
  int remote;
  // The log lines in order, so a cleared cache has to come before the load that follows it.
  Lines way;
  bool downloadsAll;
  int storedAfterwards;
};

// GoogleTest finds this by its name and prints the case with it; otherwise a failure would show
// the bytes of the struct.
void PrintTo(const Decision& decision, std::ostream* out) { *out << decision.name; }

class DecisionTest : public HotUpdateTest, public testing::WithParamInterface<Decision> {};

TEST_P(DecisionTest, TakesTheNewestBundlesAndRemembersThem) {
  const Decision& decision = GetParam();
  if (decision.stored) {
    Boot();
    // Signed, since a stored manifest without a valid signature is forgotten along with the cache
    // and would not test the comparison of versions.
    Store(Numbered(*decision.stored).ToSignedJson());
  }
  server.SetManifest(Numbered(decision.remote));

  EXPECT_EQ(BootAndTellWay(), decision.way);
  EXPECT_EQ(server.TakeFetched(), decision.downloadsAll ? AllBundles() : Lines());
  EXPECT_EQ(Stored(), Numbered(decision.storedAfterwards).ToSignedJson());
  EXPECT_EQ(log.Count("Failed"), 0);
  Lines registered;
  for (const auto& bundle : HUResources::Backup()) registered.push_back(bundle->Name());
  EXPECT_THAT(registered, UnorderedElementsAreArray(AllBundles()));
}

// The manifest kept is the highest of stored, shipped (0) and remote: stored -1 with remote -1
// gives 0, stored +2 with remote +1 gives +2. A newer number alone downloads nothing while the
// bundles at hand have the hashes it lists; only a start that has cleared the cache and then finds
// a newer server fetches the whole set.
INSTANTIATE_TEST_SUITE_P(
    , DecisionTest,
    testing::Values(Decision{"FirstStart", std::nullopt, 0, {"Load From Local"}, false, 0},
                    Decision{"FirstStartWithNewerServer", std::nullopt, +1, {"Load From Remote"}, false, +1},
                    Decision{"NewerGame", -1, -1, {"ClearCache", "Load From Local"}, false, 0},
                    Decision{"NewerGameAndNewerServer", -1, +1, {"ClearCache", "Load From Remote"}, true, +1},
                    Decision{"NothingNew", +2, +1, {"Load From Cache"}, false, +2},
                    Decision{"NewerServer", 0, +1, {"Load From Remote"}, false, +1}),
    [](const auto& test) { return test.param.name; });

TEST_F(HotUpdateTest, AChangedPictureCostsOneDownload) {
  Boot();
  EXPECT_FALSE(HasThePicture());
  PublishAPicture();
  // The first start after publishing fetches the one changed bundle, the second finds it in the
  // cache and fetches nothing.
  for (const Lines& fetched : {Lines{"image_p"}, Lines{}}) {
    Boot();
    EXPECT_TRUE(HasThePicture());
    EXPECT_EQ(server.TakeFetched(), fetched);
  }
}

TEST_F(HotUpdateTest, AChangedGameSceneReplacesTheShippedOne) {
  std::string scene = UpdateServer::Source("scenes_p/Game.scene.json");
  const std::string roots = R"("children": [)";
  // The new object goes right behind the opening bracket and brings its own comma, so the list
  // must already have a child for the JSON to stay valid. The search depends on the exact
  // spelling, with the space after the colon.
  scene.insert(scene.find(roots) + roots.size(), R"({"name": "Newcomer"},)");
  server.Publish({{"scenes_p/Game.scene.json", scene}});
  for (const char* way : {"Load From Remote", "Load From Cache"}) {
    EXPECT_EQ(BootAndTellWay(), Lines{way});
    EXPECT_TRUE(game->FindShown("Newcomer"));
  }
}

TEST_F(HotUpdateTest, TheBarFollowsTheBundles) {
  Launch();
  const engine::Ref<engine::Image> bar = game->Until("pgsDownloader/val").Get<engine::Image>();
  std::map<float, std::string> seen;
  std::string speedLine;
  // The reference turns false when the bar is destroyed with its page, and that ends the loop.
  for (; bar; game->RunFrame()) {
    // Frames with the same fill share a key, so the last text shown at each step is the one kept.
    seen[bar->fillAmount] = game->Read("txtProgress");
    if (game->FindShown("txtSpeed")) speedLine = game->Read("txtSpeed");
  }
  EXPECT_THAT(speedLine, testing::ContainsRegex("/[1-9]")) << "a shipped bundle has a size too";
  const float step = 1.f / shipped.Items.size();
  // The key is a float and has to match exactly, so the step is computed as one over the number of
  // bundles. With 8 bundles the first step would be 0.125 and the text would end in 12.5%.
  EXPECT_EQ(seen[step], fmt::format("加载中 {:.1f}%", 100 * step));
  EXPECT_GT(seen.size(), 3);
}

TEST_F(HotUpdateTest, EachBadDownloadShowsTheDialogAndOkTriesAgainOnce) {
  PublishAPicture();
  const std::string file = server.BundleFile("image_p");
  std::string altered = file;
  // One flipped bit in the middle keeps the length, so only a check of the content can tell this
  // file from the right one.
  altered[file.size() / 2] ^= 1;

  HastyHttp& http = LaunchHasty();
  // In turn: an error status, a body that is complete but too short, a connection cut after 1000
  // bytes, the right length with a changed bit, and a transfer that goes silent after 1000 bytes.
  for (const test::HttpServer::Answer& answer :
       std::vector<test::HttpServer::Answer>{{.status = 404},
                                             {file.substr(0, 1000)},
                                             {.body = file, .cutAfter = 1000},
                                             {altered},
                                             {.body = file, .stallAfter = 1000}}) {
    server.http.Serve(picturePath, answer);
    // Only the last answer stalls. The shortened limit applies from here on, so the test need not
    // sit out the real one.
    if (answer.stallAfter) http.stallingPath = picturePath;
    if (game->FindShown("Dialog")) game->Tap("Dialog/btnOk");
    game->Until("Dialog");
    // The dialog stays up for a second, so that a retry nobody asked for would show up in the
    // fetched list below.
    game->Wait(1);
    EXPECT_THAT(server.TakeFetched(), ElementsAre("image_p"));
    // The shipped version must still be in the cache and no manifest stored, since this first
    // start has not been completed.
    EXPECT_THAT(engine::BundleCache::Versions("image_p"), ElementsAre(shipped.Items.at("image_p").GetHash()));
    EXPECT_EQ(Stored(), "");
  }

  http.stallingPath = "none";
  server.Restore(picturePath);
  Play("tap Dialog/btnOk\n until WelcomePage");
  EXPECT_TRUE(HasThePicture());
}

TEST_F(HotUpdateTest, AForeignBundleShowsTheDialogAndCancelQuits) {
  // The bundle is empty and its manifest entry is correct, so the seal of the other key is the one
  // thing wrong with it.
  OfferExtraBundle(engine::SigningKey::Generate().Seal("extra_p", engine::WriteEntries({})));
  Launch();
  // Play throws when the game quits, and the message carries the reason for the failed update.
  EXPECT_THAT([this] { Play("until Dialog\n tap Dialog/btnCancel"); },
              testing::ThrowsMessage<playtest::Failure>(HasSubstr("signed with another key")));
  EXPECT_TRUE(game->HasQuit());
  EXPECT_GT(log.Count("signed with another key"), 0);
}

TEST_F(HotUpdateTest, ThereIsNoStartWithoutTheServersManifest) {
  // All shipped bundles are in place, yet the game has to wait at the dialog until a valid
  // manifest arrives.
  Launch();
  // The signed manifest with a page behind it is no manifest either, whatever byte stands between them.
  const std::string padded = server.Manifest().ToSignedJson() + '\0' + "<html></html>";
  for (const test::HttpServer::Answer& answer : std::vector<test::HttpServer::Answer>{
           {.status = 500}, {"<html>Please log in to the hotel's network"}, {padded}}) {
    server.http.Serve(UpdateServer::kManifestPath, answer);
    if (game->FindShown("Dialog")) game->Tap("Dialog/btnOk");
    game->Until("Dialog");
  }
  EXPECT_EQ(log.Count("the hotel's network"), 1);
  // The logged size counts the zero byte and the page behind it, which shows that the answer was
  // not cut at the zero.
  EXPECT_EQ(log.Count(fmt::format("{} bytes: ", padded.size())), 1);
  server.Restore(UpdateServer::kManifestPath);
  Play("tap Dialog/btnOk\n until WelcomePage");
}

// A step that fails, and what the screen says while it runs.
struct FailingStep {
  const char* name;
  bool isManifest;  // Else the download of a changed bundle.
  // A matcher, because the text for the check is fixed while that of a download goes on with a
  // percentage.
  testing::Matcher<std::string> working;
};

void PrintTo(const FailingStep& step, std::ostream* out) { *out << step.name; }

class FailingStepTest : public HotUpdateTest, public testing::WithParamInterface<FailingStep> {};

// Behind the dialog the screen tells that the update has stopped, and from a try again on, what it does once more.
TEST_P(FailingStepTest, BehindTheDialogTheScreenSaysThatTheStepHasFailed) {
  const FailingStep& step = GetParam();
  PublishAPicture();
  const std::string path = step.isManifest ? UpdateServer::kManifestPath : picturePath;
  const std::string file = step.isManifest ? server.Manifest().ToSignedJson() : server.BundleFile("image_p");
  server.http.Serve(path, {.status = 503});
  HastyHttp& http = LaunchHasty();
  // The second pass fails after a try again, so the stopped state must come back and not only
  // appear the first time.
  for (int time = 0; time < 2; ++time) {
    if (time > 0) game->Tap("Dialog/btnOk");
    game->Until("Dialog");
    EXPECT_EQ(game->Read("txtProgress"), "更新失败");
    EXPECT_FALSE(game->FindShown("txtSpeed")) << "a download that goes on";
  }

  // The next try is held up, so that the screen can be read while it runs.
  server.http.Serve(path, {.body = file, .stallAfter = 0});
  // Frames must not wait for requests from here on, or the tap would be held up by the answer that
  // the server keeps back.
  http.waits = false;
  game->Tap("Dialog/btnOk");
  EXPECT_FALSE(game->FindShown("Dialog"));
  EXPECT_THAT(game->Read("txtProgress"), step.working);
  // The answer is released before waiting is switched on again, since a wait for a request still
  // held back would keep the frames from running.
  server.http.Resume();
  http.waits = true;
  game->Until("WelcomePage");
  EXPECT_TRUE(HasThePicture());
}

INSTANTIATE_TEST_SUITE_P(, FailingStepTest,
                         testing::Values(FailingStep{"TheCheck", true, testing::Eq("正在检查更新…")},
                                         FailingStep{"ADownload", false, testing::StartsWith("加载中 ")}),
                         [](const auto& test) { return test.param.name; });

// Neither an endless manifest nor one of many items holds the start up or fills the memory: both are cut off at the
// manifest's limit, as a lost connection is. Nor does a page in its place fill the log.
TEST_F(HotUpdateTest, AManifestPastItsLimitShowsTheDialogAndWhatIsNoManifestIsLoggedInBrief) {
  // The 32 digits make a well-formed hash, so the long manifest is refused for its length and not
  // for a bad item.
  const auto item = [](int number) {
    return fmt::format(R"("b{0}_p":{{"Name":"b{0}_p","Hash":"{1}","CRC":0,"Size":1}})", number, std::string(32, 'a'));
  };
  // An item takes at least 81 characters, so 200'000 of them come to more than 16 million bytes,
  // far past the limit of 1048576.
  std::string many = R"({"Version":2147483647,"Items":{)" + item(0);
  for (int number = 1; number < 200'000; ++number) many += "," + item(number);
  many += "}}";
  // At 900'013 bytes the page stays below the limit. It arrives whole and is refused for what it
  // contains.
  const std::string page = "<html>" + std::string(900'000, ' ') + "</html>";

  Launch();
  for (const test::HttpServer::Answer& answer :
       std::vector<test::HttpServer::Answer>{{.body = item(0) + ",", .isEndless = true}, {many}, {page}}) {
    SCOPED_TRACE(answer.body.substr(0, 20));
    const int cutBefore = log.Count("more than 1048576 bytes");
    server.http.Serve(UpdateServer::kManifestPath, answer);
    if (game->FindShown("Dialog")) game->Tap("Dialog/btnOk");
    game->Until("Dialog");
    // The count has to rise for the two answers that are too long and stay the same for the page.
    EXPECT_EQ(log.Count("more than 1048576 bytes") > cutBefore, answer.body != page);
  }
  EXPECT_EQ(log.Count(fmt::format("{} bytes: \"<html>", page.size())), 1);
  for (const std::string& line : log.Lines(engine::LogLevel::Error)) EXPECT_LT(line.size(), 1000);

  server.Restore(UpdateServer::kManifestPath);
  Play("tap Dialog/btnOk\n until WelcomePage");
}

// Whoever answers for the server may offer any manifest. One that we did not sign, or that would leave the game
// without a bundle that it ships with, is neither used nor kept.
TEST_F(HotUpdateTest, AForgedManifestIsRefusedAndTheNextHonestStartWorks) {
  // The highest value of an int: if such a manifest were kept, no honest one could ever be newer.
  constexpr int kHighest = 2147483647;
  UpdateManifest partial{.Version = kHighest, .Items = shipped.Items};
  partial.Items.erase("image_p");
  partial.Items.erase("monster_p");
  const UpdateManifest whole{.Version = kHighest, .Items = shipped.Items};
  UpdateManifest foreign = whole;
  foreign.Signature = engine::SigningKey::Generate().Sign(UpdateManifest::kFileName, whole.ToJson());
  // Unsigned and incomplete, unsigned but complete, complete with the signature of another key,
  // and last one with our signature that lacks two shipped bundles. The last shows that a valid
  // signature alone is not enough.
  for (const std::string& forged :
       {partial.ToJson(), whole.ToJson(), foreign.ToSignedJson(), UpdateServer::Signed(partial).ToSignedJson()}) {
    // An honest start comes first, so there is a stored manifest that the refused one could have
    // replaced.
    Boot();
    const std::string stored = Stored();
    server.http.Serve(UpdateServer::kManifestPath, {forged});
    Launch();
    ASSERT_TRUE(RunUntilGameOrDialog());
    ASSERT_TRUE(game->FindShown("Dialog")) << forged;
    EXPECT_EQ(Stored(), stored);
    EXPECT_THAT(server.TakeFetched(), IsEmpty());
    server.Restore(UpdateServer::kManifestPath);
    Play("tap Dialog/btnOk\n until WelcomePage");
  }
  // A real update still gets through after all the refusals, so none of the forged version numbers
  // was kept.
  PublishAPicture();
  Boot();
  EXPECT_TRUE(HasThePicture());
}

TEST_F(HotUpdateTest, AnInterruptedDownloadIsMadeAgainAtTheNextStart) {
  Boot();
  PublishAPicture();
  server.http.Serve(picturePath, {.body = server.BundleFile("image_p"), .stallAfter = 1000});
  // The stalling path stays at "none", so the transfer is not given up early and the next start
  // finds it unfinished.
  LaunchHasty().waits = false;
  const auto isHalfWay = [&] {
    // The speed line shows the received bytes before the slash, so "(1000/" appears once the part
    // before the stall has come in.
    return game->FindShown("txtSpeed") && game->Read("txtSpeed").find("(1000/") != std::string::npos;
  };
  // Frames do not wait for the network here, so game time runs far ahead of the transfer and the
  // limit has to be large.
  ASSERT_TRUE(game->RunUntil(isHalfWay, /*limitSeconds=*/1e5));

  server.Restore(picturePath);
  Boot();
  EXPECT_TRUE(HasThePicture());
}

TEST_F(HotUpdateTest, TheServerReplacesADeletedCache) {
  Boot();
  fs::remove_all(setup.game.CacheFolder());
  // The stored manifest is not in the deleted folder, so the game still takes the way of the cache
  // and has to fetch each bundle again.
  EXPECT_EQ(BootAndTellWay(), Lines{"Load From Cache"});
  EXPECT_EQ(server.TakeFetched(), AllBundles());

  // The second time one bundle cannot be had, and the player has to be asked instead.
  fs::remove_all(setup.game.CacheFolder());
  server.http.Serve(picturePath, {.status = 503});
  Launch();
  game->Until("Dialog");
  server.Restore(picturePath);
  Play("tap Dialog/btnOk\n until WelcomePage");
}

TEST_F(HotUpdateTest, ACacheThatNobodyCanReplaceIsGivenUp) {
  // What a build with another key for its bundles would leave behind.
  Boot();
  // Five above the shipped version, so the game prefers this set to both its own and the server's.
  UpdateManifest foreign = Numbered(+5);
  const auto otherKey = engine::SigningKey::Generate();
  for (const std::string& name : AllBundles()) {
    const std::string file = otherKey.Seal(name, engine::WriteEntries({}));
    foreign.Items[name] = {name, engine::BundleHash(file), engine::BundleChecksum(file), std::ssize(file)};
    // Names, hashes and checksums agree with the manifest, and the manifest gets our signature
    // below. The set looks right until a bundle is opened and its seal turns out to be from
    // another key.
    engine::BundleCache::Store({name, foreign.Items[name].GetHash()}, file);
  }
  Store(UpdateServer::Signed(foreign).ToSignedJson());

  EXPECT_THAT(BootAndTellWay(), ElementsAre("Load From Cache", "ClearCache", "Load From Local"));
  EXPECT_EQ(Stored(), shipped.ToSignedJson());
  // The server lists these names with other hashes, so it has nothing that could mend the set.
  EXPECT_THAT(server.TakeFetched(), IsEmpty());
}

// A stored manifest that cannot be trusted would take its set from the cache at every start, and could not be mended.
TEST_F(HotUpdateTest, AStoredManifestThatFailsItsCheckIsForgottenWithTheCache) {
  Boot();
  std::string changedChecksum = Stored();
  // The text searched for is 6 characters long, so this is the position of the first digit of a
  // checksum.
  const std::size_t digit = changedChecksum.find(R"("CRC":)") + 6;
  // A 1 becomes a 2 and any other digit a 1, so the number changes in each case and the JSON stays
  // readable. Only the signature no longer fits.
  changedChecksum[digit] = changedChecksum[digit] == '1' ? '2' : '1';
  // No manifest lists this bundle, so it disappears only if the cache is cleared as a whole and
  // not bundle by bundle.
  const engine::CachedBundle leftOver{"extra_p", engine::Hash128::Parse(std::string(32, '1')).value()};

  for (const std::string& text : {changedChecksum, shipped.ToJson(), std::string(R"({"Version": 9)")}) {
    Store(text);
    engine::BundleCache::Store(leftOver, "x");
    EXPECT_EQ(BootAndTellWay(), (Lines{"ClearCache", "Load From Local"})) << text;
    EXPECT_THAT(engine::BundleCache::Versions(leftOver.name), IsEmpty());
    // The second start loads from the cache, which shows that the first one stored a valid
    // manifest again.
    EXPECT_EQ(BootAndTellWay(), Lines{"Load From Cache"});
  }
}

// A damaged install asks the server once, and then the player; with a download to come, the download asks.
TEST_F(HotUpdateTest, AMissingShippedBundleThatTheServerFailsToGiveShowsTheDialog) {
  struct Case {
    test::HttpServer::Answer answer;
    int remote;
    std::size_t mostFetched;  // The shipped phase may ask once for the bundle as another's dependency, once for itself.
  };
  ShipWithout("AssetBundles/image_p");
  setup.beforeFirstScene = [] { Store(""); };  // Each time a first start.
  // The second answer is a sound bundle in the wrong place, to be refused by its hash. In the
  // third the server is newer, so up to two requests of the shipped phase and one of the download
  // make 3.
  for (const auto& [answer, remote, mostFetched] :
       {Case{{.status = 503}, 0, 1}, Case{{server.BundleFile("ui_p")}, 0, 1}, Case{{.status = 503}, +1, 3}}) {
    // The round before ended with image_p in the cache; left there, it would fill the gap and no
    // request would be made.
    fs::remove_all(setup.game.CacheFolder());
    server.SetManifest(Numbered(remote));
    server.http.Serve(picturePath, answer);
    Launch();
    ASSERT_TRUE(RunUntilGameOrDialog());
    ASSERT_TRUE(game->FindShown("Dialog"));
    EXPECT_THAT(server.TakeFetched(),
                testing::AllOf(testing::SizeIs(testing::Le(mostFetched)), testing::Each("image_p")));
    server.Restore(picturePath);
    Play("tap Dialog/btnOk\n until WelcomePage");
    EXPECT_THAT(server.TakeFetched(), ElementsAre("image_p"));
  }
}

TEST_F(HotUpdateTest, ADamagedInstallReachesTheDialogWithTheBuiltInServer) {
  setup.game.downloadServer.clear();
  ShipWithout("AssetBundles/image_p");
  Launch();
  ASSERT_TRUE(RunUntilGameOrDialog());
  ASSERT_TRUE(game->FindShown("Dialog"));
  const Lines errors = log.Lines(engine::LogLevel::Error);
  // The same file is missing from the shipped folder and from the server that reads it, so a
  // second request would add a second line.
  EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.ends_with("404"); }), 1)
      << "one request";
  // The built-in server serves the same folder, so no network could help.
  EXPECT_EQ(game->Read("Dialog/Message"), "游戏文件已损坏。\n请重新安装游戏。");
  EXPECT_THAT([this] { Play("tap Dialog/btnCancel"); },
              testing::ThrowsMessage<playtest::Failure>(
                  testing::AllOf(HasSubstr("the game's files are damaged"), HasSubstr("image_p"))));
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(HotUpdateTest, AMissingShippedBundleThatTheServerHasChangedComesWithTheDownload) {
  ShipWithout("AssetBundles/image_p");
  PublishAPicture();
  Launch();
  // The gap in the install must not raise the dialog here, since the download that follows brings
  // the changed bundle, with one request in all.
  EXPECT_TRUE(RunUntilGameOrDialog());
  ASSERT_TRUE(game->FindShown("WelcomePage"));
  EXPECT_TRUE(HasThePicture());
  EXPECT_THAT(server.TakeFetched(), ElementsAre("image_p"));
}

TEST_F(HotUpdateTest, AMissingShippedBundleThatNobodyHasLeavesOnlyTheDialog) {
  ShipWithout("AssetBundles/image_p");
  PublishAPicture();
  // The items are the published ones but the version is still the shipped one. There is nothing
  // newer to download, and the hash offered for image_p is not the one that the install lacks.
  server.SetManifest({.Version = shipped.Version, .Items = server.Manifest().Items});
  Launch();
  // Trying again changes nothing and must lead back to the same dialog, still without a request
  // for the bundle.
  for (int time = 0; time < 2; ++time) {
    if (time > 0) game->Tap("Dialog/btnOk");
    ASSERT_TRUE(RunUntilGameOrDialog());
    ASSERT_TRUE(game->FindShown("Dialog"));
  }
  EXPECT_THAT(server.TakeFetched(), IsEmpty());
  EXPECT_EQ(game->Read("Dialog/Message"), "未能获取游戏资源。\n请检查网络连接后重试。");
  EXPECT_THAT([this] { Play("tap Dialog/btnCancel"); },
              testing::ThrowsMessage<playtest::Failure>(HasSubstr("the update failed: The bundle image_p")));
  EXPECT_TRUE(game->HasQuit());
}

// The driver alone, in a game whose own update waits at its dialog, since its server is not there.
class DriverTest : public HotUpdateTest {
 protected:
  // The base fixture has set the address of the working server; this replaces it before the first
  // launch. The driver in Run is given the working address directly.
  DriverTest() { setup.game.downloadServer = test::HttpServer::kDeadAddress; }

  // What the callbacks of one run are told, in order.
  Lines Run() {
    Launch();
    game->Until("Dialog");
    Lines told;
    AssetBundleUpdate driver(server.Address() + "/download/talvik",
                             engine::FileUrl(engine::TheDevice().application.shippedFolder));
    const AssetBundleUpdate::Callbacks callbacks{
        .onUpdate =
            [&](const LoadingItem& progress) {
              // Index counts from 0, so the first of 20 bundles is told as "1/20".
              told.push_back(fmt::format("{}/{}", progress.Index + 1, progress.Length));
            },
        .onComplete = [&] { told.emplace_back("complete"); },
        .onException = [&](const std::string& error) { told.push_back(error); },
    };
    const auto running = engine::StartCoroutine(engine::Forever(), driver.Start(callbacks));
    EXPECT_TRUE(game->RunUntil([&] { return !running; }));
    // The callbacks write to the local list and the driver is local too, so a coroutine that has
    // not ended in time must be stopped before this returns.
    if (running) running->Stop();
    return told;
  }
};

TEST_F(DriverTest, AFirstStartWithANewerServerShowsTwoRunsOfProgressAndCompletesAfterTheSecond) {
  PublishAPicture();
  Lines expected;
  const std::size_t count = shipped.Items.size();
  // With 3 bundles this expects 1/3, 2/3, 3/3 twice and then "complete". The comparison is exact,
  // so an error, a missing step or an early completion fails it.
  for (int run = 0; run < 2; ++run) {
    for (std::size_t done = 1; done <= count; ++done) expected.push_back(fmt::format("{}/{}", done, count));
  }
  expected.emplace_back("complete");
  EXPECT_EQ(Run(), expected);
  EXPECT_EQ(Stored(), server.Manifest().ToSignedJson());
  EXPECT_TRUE(HasThePicture());
}

}  // namespace
}  // namespace ScriptBridge
