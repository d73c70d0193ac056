/*
 * Runs the bundle loader's coroutines against a loopback server and checks what they leave in the
 * result, the error text, the bundle cache and the shared download statistics. The fixture seals
 * small bundles with a key made for the test and registers its public half, so a bundle from
 * another key is refused. LoadVersion announces the expected size and hands the load to Run, while
 * the callback from Into keeps error and result for the assertions. Cache and statistics outlive a
 * single load, so the order of loads within a test matters.
 */
#include "hotupdate/update/asset_bundle_loader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "hotupdate/update/hot_update.h"
#include "support/net_test.h"

namespace ScriptBridge {
namespace {

using namespace AssetBundleLoader;
using engine::Bundle;
using engine::Hash128;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The real client, but one that judges a request's speed over a tenth of a second where it was asked to judge it at
// all.
class QuickToJudgeHttp final : public engine::HttpClient {
 public:
  // A request that asks for no speed check has slowSeconds at 0 and goes out unchanged, so only
  // requests already under that check are hurried.
  std::unique_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override {
    engine::HttpRequest quick = request;
    if (quick.slowSeconds > 0) quick.slowSeconds = 0.1f;
    return _real.Send(quick);
  }
  void Pump() override { _real.Pump(); }
  bool HasRequestsInFlight() const override { return _real.HasRequestsInFlight(); }
  void WaitForRequests() override { _real.WaitForRequests(); }

 private:
  platform::CurlHttp _real;
};

class AssetBundleLoaderTest : public test::NetTest {
 protected:
  AssetBundleLoaderTest() { engine::Service<engine::BundleKey>().publicKey = key.PublicKey(); }

  // Only the sealed name varies, the entry inside stays a_p/text. A test can thus make a bundle
  // whose sealed name differs from the one it is asked for by.
  static std::string Seal(const engine::SigningKey& signer, const std::string& text, const std::string& name = "a_p") {
    const engine::BundleEntry entry{engine::EntryKind::Text, "a_p/text", text};
    return signer.Seal(name, engine::WriteEntries({&entry, 1}));
  }
  static Hash128 HashOf(const std::string& file) { return Hash128::Parse(engine::BundleHash(file)).value(); }

  // A callback that keeps the error text, and the result in that place.
  template <class Result>
  auto Into(Result& result) {
    return [this, &result](const ErrorText& reportedError, Result reported) {
      error = reportedError;
      result = std::move(reported);
    };
  }

  // The handle turns false once the coroutine has ended. A failed ASSERT_TRUE leaves only this
  // helper, so the calling test still goes on to its own checks.
  void Run(engine::Coroutine task) {
    const auto running = engine::StartCoroutine(engine::Forever(), std::move(task));
    ASSERT_TRUE(RunUntil([&] { return !running; }));
  }

  // As the update driver does, with the size of the file in the manifest.
  Ref<Bundle> LoadVersion(const std::string& file, std::uint32_t checksum = 0) {
    // The loader is passed no size, so the limit travels through the shared statistics and must be
    // set before the load starts. A checksum of 0 leaves that comparison out.
    engine::Service<DownloadStatistics>().curDataSize = std::ssize(file);
    Ref<Bundle> bundle;
    // The hash is that of the wanted file, not of what the server holds, so serving other bytes is
    // enough to cause a mismatch.
    Run(LoadAssetBundle(server.Url("/folder"), "a_p", HashOf(file), checksum, Into(bundle)));
    return bundle;
  }

  // Stands before the two files because members are initialised in this order and both are sealed
  // with it.
  const engine::SigningKey key = engine::SigningKey::Generate();
  const std::string oldFile = Seal(key, "old");
  const std::string newFile = Seal(key, "new");
  ErrorText error;
};

TEST_F(AssetBundleLoaderTest, CachesABundleInPlaceOfItsOtherVersionsAndOfHalfWrittenFiles) {
  server.Serve("/folder/a_p", {oldFile});
  ASSERT_TRUE(LoadVersion(oldFile));
  EXPECT_EQ(error, "");
  const std::string halfWritten = "cache/bundles/a_p@" + HashOf(newFile).ToString() + ".7.part";
  folder.Write(halfWritten, "ne");
  EXPECT_THAT(engine::BundleCache::Versions("a_p"), ElementsAre(HashOf(oldFile)));

  server.Serve("/folder/a_p", {newFile});
  for (int time = 0; time < 2; ++time) ASSERT_TRUE(LoadVersion(newFile, engine::BundleChecksum(newFile)));
  // One request for the old file and one for the new: the second pass of the loop is answered from
  // the cache.
  EXPECT_EQ(server.Requests().size(), 2);
  EXPECT_THAT(engine::BundleCache::Versions("a_p"), ElementsAre(HashOf(newFile)));
  EXPECT_EQ(folder.Read(halfWritten), "");
}

TEST_F(AssetBundleLoaderTest, ADownloadThatFailsACheckLeavesTheCacheAsItWas) {
  engine::BundleCache::Store({"a_p", HashOf(oldFile)}, oldFile);
  const std::string foreign = Seal(engine::SigningKey::Generate(), "new");
  const std::string misnamed = Seal(key, "new", "b_p");
  // Each row passes the checks that the others fail: the wrong file, the right file with the
  // other's checksum, a file that matches in both but has a foreign seal, and one with our seal
  // under the name b_p.
  const struct {
    std::string served;
    std::string wanted;
    std::uint32_t checksum;
    std::string complaint;
  } cases[] = {{oldFile, newFile, 0, "hash"},
               {newFile, newFile, engine::BundleChecksum(oldFile), "checksum"},
               {foreign, foreign, engine::BundleChecksum(foreign), "another key"},
               {misnamed, misnamed, 0, "b_p"}};
  for (const auto& [served, wanted, checksum, complaint] : cases) {
    server.Serve("/folder/a_p", {served});
    EXPECT_FALSE(LoadVersion(wanted, checksum)) << complaint;
    EXPECT_THAT(error.value(), HasSubstr(complaint));
    // A successful load would have dropped the old version, so finding it alone shows that nothing
    // was stored or removed.
    EXPECT_THAT(engine::BundleCache::Versions("a_p"), ElementsAre(HashOf(oldFile)));
  }
}

TEST_F(AssetBundleLoaderTest, ACacheThatIsDamagedOrCannotBeWrittenOnlyCostsADownload) {
  server.Serve("/folder/a_p", {newFile});
  // Twenty bytes under the right name and hash: the entry is found, but its content must be
  // refused and downloaded again.
  engine::BundleCache::Store({"a_p", HashOf(newFile)}, newFile.substr(0, 20));
  EXPECT_TRUE(LoadVersion(newFile));
  EXPECT_EQ(engine::AsText(engine::BundleCache::Read({"a_p", HashOf(newFile)}).value()), newFile);

  engine::BundleCache::Clear();
  // With a plain file where the folder belongs no entry can be written, yet the downloaded bytes
  // must still give a bundle.
  folder.Write("cache/bundles", "a file in the folder's place");
  EXPECT_TRUE(LoadVersion(newFile));
  EXPECT_THAT(engine::BundleCache::Versions("a_p"), IsEmpty());
}

TEST_F(AssetBundleLoaderTest, MeasuresTheSpeedOverOneFrameAndNotForAFailure) {
  const auto& statistics = engine::Service<DownloadStatistics>();
  server.Serve("/folder/a_p", {"not here", 404});
  LoadVersion(newFile);
  EXPECT_EQ(statistics.downloadSpeed + statistics.downloadSize, 0);

  server.Serve("/folder/a_p", {newFile});
  LoadVersion(newFile);
  EXPECT_EQ(statistics.downloadSize, std::ssize(newFile));
  // The file arrives within one measured frame, so the speed is its size over kFrameSeconds, give
  // or take rounding.
  EXPECT_NEAR(statistics.downloadSpeed, newFile.size() / kFrameSeconds, 1.5);
}

TEST_F(AssetBundleLoaderTest, ATrickleOrABundlePastItsManifestSizeIsGivenUp) {
  engine::Provide<engine::HttpClient>(std::make_unique<QuickToJudgeHttp>());
  server.Serve("/trickle", {.body = std::string(300, 'x'), .dripBytes = 1});
  std::optional<std::string> text;
  Run(LoadTextAsset(server.Url("/trickle"), Into(text)));
  EXPECT_EQ(text, std::nullopt);
  EXPECT_THAT(error.value_or(""), HasSubstr("bytes a second"));

  server.Serve("/folder/a_p", {.body = newFile, .dripBytes = 1});
  EXPECT_FALSE(LoadVersion(newFile));
  EXPECT_THAT(error.value_or(""), HasSubstr("bytes a second"));

  // Offers 1'048'576 bytes more than LoadVersion announces. The error must name the announced
  // size, which shows that the transfer was cut there and not left to the hash check.
  server.Serve("/folder/a_p", {newFile + std::string(1 << 20, 'x')});
  EXPECT_FALSE(LoadVersion(newFile));
  EXPECT_THAT(error.value_or(""), HasSubstr(fmt::format("more than {} bytes", newFile.size())));
  EXPECT_LE(engine::Service<DownloadStatistics>().downloadSize, std::ssize(newFile));
  EXPECT_THAT(engine::BundleCache::Versions("a_p"), IsEmpty());
}

TEST_F(AssetBundleLoaderTest, TheOtherBundleFormsDropNoVersion) {
  engine::BundleCache::Store({"a_p", HashOf(oldFile)}, oldFile);
  server.Serve("/folder/a_p", {newFile});
  Ref<Bundle> bundle;
  Run(LoadAssetBundle(server.Url("/folder/"), "a_p", 0, Into(bundle)));
  EXPECT_TRUE(bundle);
  EXPECT_EQ(engine::BundleCache::Versions("a_p").size(), 1);

  // This form stores the new file beside the old one, so one version becomes two, where the form
  // that LoadVersion uses would have left one.
  Run(LoadAssetBundle(server.Url("/folder/a_p"), engine::CachedBundle{"a_p", HashOf(newFile)}, 0, Into(bundle)));
  EXPECT_TRUE(bundle);
  EXPECT_EQ(engine::BundleCache::Versions("a_p").size(), 2);
}

TEST_F(AssetBundleLoaderTest, FetchesTextsAndSizes) {
  server.Serve("/there", {"hello"});
  std::optional<std::string> text;
  std::int64_t size = 0;
  Run(LoadTextAsset(server.Url("/there"), Into(text)));
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(error, std::nullopt);
  Run(LoadAssetBundleSize(server.Url("/there"), Into(size)));
  EXPECT_EQ(size, 5);

  // The text still holds "hello" here, so an empty result proves that a failure overwrites it.
  Run(LoadTextAsset(server.Url("/gone"), Into(text)));
  EXPECT_EQ(text, std::nullopt);
  Run(LoadAssetBundleSize(server.Url("/gone"), Into(size)));
  EXPECT_EQ(size, -1);
  EXPECT_THAT(error.value(), HasSubstr("404"));
  // The callback may be null; the run only has to end.
  Run(LoadByteAsset(server.Url("/there"), nullptr));
}

TEST_F(AssetBundleLoaderTest, TheSpeedLineCutsToItsUnit) {
  engine::Service<DownloadStatistics>() = {.downloadSize = 500, .curDataSize = 2'500'000};
  // Speeds step by 1024 and are cut, not rounded: 1'048'575 / 1024 is 1023.999 and shows as 1023.
  // The total goes by the million instead, so 2'500'000 shows as 2.5M.
  for (const auto& [speed, text] : std::map<std::int64_t, std::string>{
           {1023, "1023 b/s"}, {1024, "1 k/s"}, {1'048'575, "1023 k/s"}, {3'145'728, "3 m/s"}}) {
    EXPECT_EQ(HotUpdate::Convert(speed), "下载速率: (500/2.5M )  " + text);
  }
}

}  // namespace
}  // namespace ScriptBridge
