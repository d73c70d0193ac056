/*
 * Drives UIManager through stretches of game time and judges it by what reaches the outside: the
 * stored save, the boxes and floating texts, the log, the sounds and the services it talks to. The
 * save timer runs on through a test, so the waits add up, and it matters on which side of a
 * multiple of thirty seconds a check falls.
 */
#include <gmock/gmock.h>

#include "engine/guard/obscured_int.h"
#include "engine/loop/application.h"
#include "engine/ports/java_bridge.h"
#include "engine/ports/settings_store.h"
#include "foundation/build_settings.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "platform/sdk/desktop_ad_sdk.h"
#include "platform/sdk/desktop_minor_protection.h"
#include "platform/storage/database.h"
#include "shell/ads/ad_helper.h"
#include "shell_test.h"

namespace {

using engine::Service;
using UIType = UIManager::UIType;

class UIManagerTest : public test::ShellTest {
 protected:
  static std::int64_t GoldIn(const std::string& storedSave) {
    const auto save = DataBase::StringToRoleData(storedSave);
    return save ? save->Gold : -1;
  }

  static std::int64_t GoldOnDisk() {
    return GoldIn(Service<engine::Settings>().Protected().GetText(DataBase::roleDataKey).value_or(""));
  }

  static int Playing(std::string_view clip) {
    int count = 0;
    for (engine::Component& component : UIManager::GetInstance().GetNode().Components()) {
      const auto* source = dynamic_cast<engine::AudioSource*>(&component);
      // The order of the conditions counts: dynamic_cast gives null for other components, and clip
      // is read just for a source that is playing.
      count += source && source->IsPlaying() && source->clip->Name() == clip;
    }
    return count;
  }
};

TEST_F(UIManagerTest, StartsTheScene) {
  DataBase::GetRoleData().BgVoice = 0.25f;
  Boot();

  const UIManager& manager = UIManager::GetInstance();
  std::vector<const engine::Component*> added;
  for (const engine::Component& component : manager.GetNode().Components()) added.push_back(&component);
  const auto self = std::ranges::find(added, &manager);
  EXPECT_THAT(std::vector(self + 1, self + 4),
              testing::ElementsAre(manager.ad.get(), manager.bgAudio.get(), UIManager::taskHelper.get()));

  const BuildSettings& settings = Service<BuildSettings>();
  const engine::JavaRef sdk = Service<engine::JavaBridge>().Class(settings.adApplicationClass);
  EXPECT_EQ(std::get<std::string>(sdk->Get("appId")), settings.adAppId);
  EXPECT_EQ(std::get<std::string>(sdk->Get("appName")), "Talvek");
  EXPECT_FALSE(engine::App().verticalSync);
  EXPECT_TRUE(engine::App().keepScreenAwake);
  EXPECT_FLOAT_EQ(GlobalConfig::screenWorldRate, 72);
  EXPECT_EQ(manager.bgAudio->Volume(), 0.25f);

  game->Wait(manager.bgAudio->clip->seconds + 1);
  // The wait is longer than the clip, so one playing source means that the music goes on past its
  // end without a second copy.
  EXPECT_EQ(Playing("背景音乐"), 1);
  EXPECT_EQ(dynamic_cast<platform::DesktopAdSdk&>(Service<engine::AdSdk>()).unitId, settings.adUnitId);
}

TEST_F(UIManagerTest, SavesEveryThirtySecondsAndOnQuit) {
  // The saves fall at 30 and 60 seconds. The first round looks at 29 and 30.2, the second at 59.2
  // and 60.4.
  for (const int gold : {111, 222}) {
    DataBase::GetRoleData().Gold = gold;
    game->Wait(29);
    EXPECT_NE(GoldOnDisk(), gold);
    game->Wait(1.2);
    EXPECT_EQ(GoldOnDisk(), gold);
  }
  DataBase::GetRoleData().Gold = 333;
  game->Quit();
  EXPECT_EQ(GoldIn(game->StoredSave()), 333);
}

TEST_F(UIManagerTest, TellsOnceThatProgressIsNotStoredAndOnceThatItIsAgain) {
  constexpr const char* kNotStored = "游戏进度无法保存，请检查设备存储";
  DataBase::GetRoleData().Gold = 111;
  {
    const platform::Database lock(folder.Path() / "settings.db");
    // BEGIN IMMEDIATE takes SQLite's write lock at once, and this second connection holds it until
    // the block ends, so the game's saves fail meanwhile.
    lock.Run("BEGIN IMMEDIATE");
    game->Wait(30.2);
    EXPECT_EQ(Box(), kNotStored);
    Play("tap confirmBtn");
    // The save at 60 seconds fails too, which the log counts, but the player has been told and
    // gets no second box.
    game->Wait(30);
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(log.Count("could not be saved"), 2);

    // The save at the end fails as well, and the game fails with it.
    UIManager::GetInstance().OnQuit();
    EXPECT_THAT(engine::App().failure, testing::HasSubstr("the game could not be saved"));
    // Put back so that the same game can run on and the last OnQuit starts without an old failure.
    engine::App().failure.clear();
    engine::App().quitRequested = false;
  }
  game->Wait(30);
  EXPECT_EQ(Floating(), "游戏进度已恢复保存");
  EXPECT_EQ(GoldOnDisk(), 111);
  game->Wait(30);
  EXPECT_EQ(Floating(), "");
  EXPECT_EQ(Box(), "");
  UIManager::GetInstance().OnQuit();
  EXPECT_EQ(engine::App().failure, "");
}

TEST_F(UIManagerTest, OnlyABuildWithTheMarkerTellsTheKitThatPlayHasEnded) {
  auto& kit = dynamic_cast<platform::DesktopMinorProtection&>(Service<engine::MinorProtection>());
  kit.EnterGame();
  UIManager::GetInstance().OnQuit();
  EXPECT_FALSE(kit.isPlaying);

  kit.EnterGame();
  // The marker is looked for in the company name. Without it OnQuit leaves the kit playing.
  Service<BuildSettings>().companyName = "Independent";
  UIManager::GetInstance().OnQuit();
  EXPECT_TRUE(kit.isPlaying);
}

TEST_F(UIManagerTest, TamperingQuits) {
  Service<engine::TamperAlarm>().onTampering.Emit();
  game->RunFrame();
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(UIManagerTest, KeepsOnePageOfEachType) {
  UIManager::OpenPanel(UIType::Main);
  EXPECT_EQ(log.Count("ui not found "), 1);
  EXPECT_EQ(UIManager::GetUI<engine::Image>(UIType::Main), nullptr);

  engine::Node& first = MakeButton();
  engine::Node& second = MakeButton();
  UIManager::SetUI(first, UIType::Main, false);
  // The second page takes the first one's place, and the true hides it. OpenPanel and ClosePanel
  // then reach the second alone, so the first stays active.
  UIManager::SetUI(second, UIType::Main, true);
  EXPECT_FALSE(second.IsActive());
  UIManager::OpenPanel(UIType::Main);
  EXPECT_TRUE(second.IsActive());
  UIManager::ClosePanel(UIType::Main);
  EXPECT_TRUE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
}

TEST_F(UIManagerTest, ALimitedClipWaitsForTheRunsCountdown) {
  for (int i = 0; i < 3; ++i) {
    UIManager::PlayAudioClip("怪物死亡", 2);
    UIManager::PlayAudioClip("物品掉落");
    UIManager::PlayAudioClip("nothing");
  }
  // The first call plays and leaves 2 in the clip's entry, which holds back the other two. The
  // clip without a limit plays all three times.
  EXPECT_EQ(Playing("怪物死亡"), 1);
  EXPECT_EQ(Playing("物品掉落"), 3);

  // Does by hand what the run's countdown does. At 0 the clip may play again, and its entry
  // returns to 2.
  GlobalConfig::AudioLimitDic["怪物死亡"] = 0;
  UIManager::PlayAudioClip("怪物死亡", 2);
  EXPECT_EQ(Playing("怪物死亡"), 2);
  EXPECT_EQ(GlobalConfig::AudioLimitDic["怪物死亡"], 2);
}

TEST_F(UIManagerTest, TheLoadingBarFillsAndFades) {
  UIManager& manager = UIManager::GetInstance();
  manager.loadingPage->SetActive(true);
  manager.completLoading = {manager, Note("done")};
  for (int step = 0; step < 3; ++step) manager.AnnounceLoadingStep();
  for (int step = 0; step < 3; ++step) manager.CompleteLoadingStep();
  game->Wait(0.3);
  // The bar measures against a fixed eight steps, not the three announced, so done is called with
  // the bar at 3/8.
  EXPECT_EQ(manager.loadingPage->Get<engine::Image>("bar/val").fillAmount, 3.f / 8);
  EXPECT_EQ(notes, "done");
  EXPECT_EQ(manager.loadingCnt, 0);

  manager.CloseLoading();
  game->Wait(1.1);
  EXPECT_FALSE(manager.loadingPage->IsActive());
  // The fade must give the colour back, or the page would be faint when next shown.
  EXPECT_EQ(manager.loadingPage->Get<engine::Image>().color, engine::kWhite);
}

}  // namespace
