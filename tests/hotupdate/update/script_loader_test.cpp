/*
 * Boots the whole game against a test server and shipped data, and checks which scripts it ends up
 * running: shipped, cached or freshly downloaded. The tests publish or withhold files, boot, and
 * then read the log, the stored manifest and the script domain. The last test needs no game and
 * drives the coroutine runner of Updateable by frames.
 */
#include "hotupdate/update/script_loader.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "hotupdate/script/runtime/domain.h"
#include "hotupdate/script/runtime/errors.h"
#include "hotupdate/script/runtime/script_runtime.h"
#include "hotupdate/support/update_game_test.h"
#include "hotupdate/update/updateable.h"
#include "shell/resources/hu_resources.h"

namespace ScriptBridge {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ScriptLoaderTest : public test::UpdateGameTest {
 protected:
  void ExpectToEndWith(const std::string& message) {
    EXPECT_THAT([this] { Boot(); }, ThrowsMessage<playtest::Failure>(HasSubstr(message)));
  }
};

TEST_F(ScriptLoaderTest, RereadsTheAssemblyOncePerLoadOfTheFirstScene) {
  Boot();
  EXPECT_EQ(log.Count("Reread Assembly"), 1);
  EXPECT_EQ(ScriptLoader::GetPackageHash("scripts_p"), shipped.Items.at("scripts_p").Hash);
  EXPECT_EQ(ScriptLoader::GetPackageHash("scripts"), std::nullopt);

  // Loading the first scene again within the same game starts the script loading anew, so the
  // count goes from 1 to 2.
  engine::TheScene().Load("Update");
  Play("until pgsDownloader\n until WelcomePage");
  EXPECT_EQ(log.Count("Reread Assembly"), 2);
  EXPECT_EQ(HUResources::Backup().size(), shipped.Items.size());
}

TEST_F(ScriptLoaderTest, BootsFromTheCachedVersionsThatTheStoredManifestNames) {
  server.Publish({{"scripts_p/hello.lua", "print('hello from the update')"}});
  Boot();
  EXPECT_EQ(log.Count("hello from the update"), 1);

  // A version that sorts before every other, and shipped packages that are no way out.
  engine::BundleCache::Store({"scripts_p", engine::Hash128::Parse(std::string(32, '0')).value()}, "other");
  ShipWithout("AssetBundles/prefab_p");
  Boot();
  EXPECT_EQ(log.Count("hello from the update"), 3);
  EXPECT_EQ(log.Count("Failed"), 0);
}

TEST_F(ScriptLoaderTest, DownloadedScriptsThatAreOfNoUseGiveWayToTheShippedOnes) {
  for (const char* source : {"this is no script", "-- No registry."}) {
    server.Publish({{"scripts_p/hu_resources.lua", source}});
    // The second start covers the boot that comes after these scripts have already been offered
    // once.
    for (int start = 0; start < 2; ++start) {
      Boot();
      // The first source does not parse and the second is a bare Lua comment, so neither can
      // define this type. Finding it shows that other scripts took over.
      EXPECT_TRUE(ScriptRuntime::AppDomain().FindType("ScriptBridge.HUResources")) << source;
    }
  }
  EXPECT_GT(log.Count("加载程序集失败"), 0);
}

TEST_F(ScriptLoaderTest, CachedScriptsThatRaiseDoNotStopTheBoot) {
  const std::string file = "scripts_p/hu_resources.lua";
  // The added definition stands after the file's own text, so it replaces an earlier function of
  // that name and leaves the rest of the file working.
  server.Publish({{file, server.Source(file) + "function HUResources.AddAssetBundle(bundle) error('no room') end"}});
  Boot();
  Boot();
  EXPECT_EQ(log.Count("no room"), 1);
}

TEST_F(ScriptLoaderTest, EndsTheGameWhenTheShippedDataLacksWhatItNeeds) {
  const std::map<std::string, std::string> lineByFile = {{"UpdateManifest.txt", "localManifest is null"},
                                                         {"AssetBundles/scripts_p", "Load scripts_p Failed /"},
                                                         {"AssetBundles/prefab_p", "Load prefab_p Failed /"}};
  for (const auto& [file, line] : lineByFile) {
    ShipWithout(file);
    // "AssetBundles/scripts_p" gives "scripts_p". Without a slash find returns npos, and npos + 1
    // wraps to 0, so "UpdateManifest.txt" is used whole.
    ExpectToEndWith(file.substr(file.find('/') + 1));
    EXPECT_EQ(log.Count(line), 1);
  }
}

TEST_F(ScriptLoaderTest, AnUpdateThatLeavesABundleOutIsRefusedAndNotKept) {
  for (const char* name : {"scripts_p", "ui_p"}) {
    Boot();
    // Read before the partial manifest is served, so that the comparison below shows that the
    // refusal stored nothing.
    const std::string stored = Stored();
    UpdateManifest partial = Numbered(+1);
    partial.Items.erase(name);
    server.SetManifest(partial);
    Launch();
    game->Until("Dialog");
    EXPECT_GT(log.Count(std::string("leaves out the bundle ") + name), 0);
    EXPECT_EQ(Stored(), stored);
    // The full manifest has to be back before the dialog is confirmed, or the game could not go on
    // to the welcome page.
    server.SetManifest(shipped);
    Play("tap Dialog/btnOk\n until WelcomePage");
  }
}

using UpdateableTest = test::EngineTest;

// Counts on resuming, not on starting: the first pass reaches co_await before the increment runs.
// The counter is held by reference and must outlive the coroutine.
engine::Coroutine CountFrames(int& frames) {
  for (;; ++frames) co_await engine::NextFrame();
}

TEST_F(UpdateableTest, RunsTasksUntilTheyAreClosedOrTheRunnerIsReplaced) {
  int closed = 0;
  int replaced = 0;
  // Nothing is attached yet, so both calls throw and this coroutine never counts a frame.
  EXPECT_THROW(Updateable::RunCoroutine(CountFrames(closed)), TypeInitializationError);
  EXPECT_THROW(Updateable::CloseCoroutine(nullptr), TypeInitializationError);

  Updateable::Attach();
  const auto task = Updateable::RunCoroutine(CountFrames(closed));
  Updateable::RunCoroutine(CountFrames(replaced));
  RunFrames();
  Updateable::CloseCoroutine(task);
  RunFrames();
  // The second Attach drops the task that is still running. It has counted two frames by now and
  // misses the third, while the closed one stopped after its first.
  Updateable::Attach();
  RunFrames();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(replaced, 2);

  engine::TheScene().Find("Updateable")->DestroyNow();
  // Had the second Attach left the earlier object in the scene, the search would still find one by
  // that name.
  EXPECT_FALSE(engine::TheScene().Find("Updateable"));
}

}  // namespace
}  // namespace ScriptBridge
