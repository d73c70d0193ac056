#include "playtest/run_setup.h"

#include "battle/run/game_info.h"
#include "engine/core/time.h"
#include "gamedata/global_config.h"
#include "support/game_test.h"

namespace playtest {
namespace {

using RunSetupTest = test::GameTest;

TEST_F(RunSetupTest, ThePlansSaveLeadsIntoItsRun) {
  for (const auto& [plan, wornPieces] :
       {std::pair{RunPlan{27, 7, Profile::Maxed}, 8u}, {{14, 3, Profile::Fresh}, 0u}}) {
    setup.save = SaveFor(plan);
    Launch();
    EnterMenu(*game);

    EXPECT_EQ(StartRun(*game).info->GetState(), GameInfo::State::Running);
    EXPECT_EQ(GlobalConfig::Level->Id, plan.level);
    EXPECT_EQ(GlobalConfig::RoleInformation->Id, plan.role);
    EXPECT_EQ(GlobalConfig::Equipages.size(), wornPieces);
  }
  EXPECT_THROW(SaveFor({.level = 28}), Failure);
}

// The crowd looks at each spot for a fixed time, so that its way into the run takes the same frames whatever the rules
// of settling. A spot that has settled long ago and one that has just come into view then cost a tap alike, and one
// that has not settled in that time fails the tap rather than making it wait.
TEST_F(RunSetupTest, WithATimeToLookATapTakesTheSameFramesHoweverSoonItsSpotSettles) {
  const auto framesOfTap = [this](std::string_view path) {
    const std::int64_t before = engine::Time().frame;
    game->Tap(path);
    return engine::Time().frame - before;
  };
  setup.save = SaveFor({});
  setup.lookSeconds = 2 * engine::Pointers::kSettleSeconds;
  Boot();
  game->Wait(1);
  const std::int64_t longSettled = framesOfTap("WelcomePage/Start");
  game->Tap("Horizantal/StartGame");
  EXPECT_EQ(framesOfTap("StartGame/StartBtn"), longSettled);

  setup.lookSeconds = engine::Pointers::kSettleSeconds / 2;
  Boot();
  EXPECT_THROW(game->Tap("WelcomePage/Start"), Failure);
}

}  // namespace
}  // namespace playtest
