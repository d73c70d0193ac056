#include "gamedata/global_config.h"

#include "gamedata/tables/config_manager.h"
#include "support/engine_test.h"

namespace {

using GlobalConfigTest = test::EngineTest;

TEST_F(GlobalConfigTest, ResetEndsTheRunButKeepsTheChoices) {
  const auto task =
      TaskHelper::NewRoundTask(engine::Forever(), std::chrono::seconds(1), [](TaskHelper::GameTaskCell) {});
  GlobalConfig::TaskCells.push_back(task);
  GlobalConfig::Level = PlanTable::ConfigManager::GetLevelById(2, 1);
  GlobalConfig::Grade = 12;
  GlobalConfig::ExpCoefficient = 2;
  GlobalConfig::AudioLimitDic["hit"] = 3;

  GlobalConfig::Reset();
  EXPECT_FALSE(task.IsScheduled());
  EXPECT_EQ(GlobalConfig::Grade, 1);
  EXPECT_EQ(GlobalConfig::ExpCoefficient, 1);
  EXPECT_TRUE(GlobalConfig::AudioLimitDic.empty());
  EXPECT_EQ(GlobalConfig::Level->LevelId, 2);
}

}  // namespace
