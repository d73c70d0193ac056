#include "playtest/run_setup.h"

#include "battle/run/game_info.h"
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

}  // namespace
}  // namespace playtest
