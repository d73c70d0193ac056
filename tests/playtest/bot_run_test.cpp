#include "playtest/bot_run.h"

#include "gamedata/save/data_base.h"
#include "playtest/run_setup.h"
#include "shell/resources/resources_loader.h"
#include "support/game_test.h"

namespace playtest {
namespace {

class BotRunTest : public test::GameTest {
 protected:
  // Each run gets a data folder of its own: a boot from the cache takes other frames, which shifts the whole run.
  RunReport PlayWhole(const RunPlan& plan) {
    setup.game.dataDir.clear();
    setup.save = SaveFor(plan);
    Launch();
    EnterMenu(*game);
    return PlayRun(*game);
  }

  FaultCounter faults;
};

TEST_F(BotRunTest, AMaxedHeroWinsTheFirstMapAndTheSameSeedPlaysTheSameRun) {
  constexpr RunPlan kPlan{.level = 1, .role = 1, .profile = Profile::Maxed};
  constexpr int kGoldFactor = 3;  // The talent at its top level.

  const RunReport report = PlayWhole(kPlan);
  EXPECT_TRUE(report.isSuccess);
  EXPECT_EQ(report.waves, 120);
  EXPECT_GT(report.gold, 0);
  EXPECT_EQ(DataBase::GetItemNumber(DataBase::goldId), kGoldFactor * report.gold);

  EXPECT_EQ(ToJson(PlayWhole(kPlan), 0), ToJson(report, 0));
  EXPECT_EQ(faults.Count(), 0);
}

// This level offers every super skill, and its first boss is proof against a fresh hero's weapon.
TEST_F(BotRunTest, AHopelessRunEndsInFailure) {
  const RunReport report = PlayWhole({.level = 19, .role = 2, .profile = Profile::Fresh});

  EXPECT_FALSE(report.isSuccess);
  EXPECT_FALSE(DataBase::GetLevelIsPass(1, 3));
  EXPECT_EQ(faults.Count(), 0);
}

TEST_F(BotRunTest, ExceptionsAndMissingAssetsCountAsFaults) {
  Boot();
  const std::function<void()> mishaps[] = {
      [] { engine::RunGuarded([] { throw Failure("on purpose"); }); },
      [] { ResourcesLoader::LoadPrefab("skill/none"); },
      [] { ResourcesLoader::LoadAtlas("Skill_p/none"); },
      [] { ResourcesLoader::LoadAtlasSprite("Monster_p/none", "boss01"); },
      [] { ResourcesLoader::Load<engine::AudioClip>("etc_p/none"); },
  };
  for (const auto& mishap : mishaps) {
    const int before = faults.Count();
    mishap();
    EXPECT_GT(faults.Count(), before) << "mishap " << &mishap - mishaps;
  }
}

}  // namespace
}  // namespace playtest
