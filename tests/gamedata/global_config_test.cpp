/*
 * Checks which globals GlobalConfig::Reset puts back at the end of a run and which it leaves for
 * the next one. The test gives the fields values other than their starting ones, calls Reset once,
 * and then looks at the fields of the run, the scheduled tasks and the player's choices in turn.
 */
#include "gamedata/global_config.h"

#include <chrono>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "gamedata/tables/config_manager.h"
#include "support/engine_test.h"

namespace {

using PlanTable::ConfigManager::GetConfigById;
using testing::ElementsAre;

using GlobalConfigTest = test::EngineTest;

// The state at the end of a run that reached grade 12 and used two revives, with both props' multipliers on and a sound
// on hold.
TEST_F(GlobalConfigTest, ResetEndsTheRunButKeepsTheChoices) {
  int runs = 0;
  for (int i = 0; i < 3; ++i) {
    // Each task is due after one second. The three seconds run further down would set them off if
    // Reset had left them scheduled.
    GlobalConfig::TaskCells.push_back(TaskHelper::NewRoundTask(engine::Forever(), std::chrono::seconds(1),
                                                               [&](TaskHelper::GameTaskCell) { ++runs; }));
  }
  const PlanTable::Equip* piece = GetConfigById<PlanTable::Equip>(30);
  GlobalConfig::screenWorldRate = 72;
  GlobalConfig::Level = PlanTable::ConfigManager::GetLevelById(2, 1);
  GlobalConfig::RoleInformation = GetConfigById<PlanTable::RoleInformation>(3);
  GlobalConfig::Equipages = {piece};
  GlobalConfig::GoldText = Build("{}").Add<engine::Text>();
  GlobalConfig::IsPause = true;
  GlobalConfig::TimeCountInt = 300;
  GlobalConfig::Grade = 12;
  GlobalConfig::Exp = 450;
  GlobalConfig::ResurgenceCount = 2;
  GlobalConfig::ExpCoefficient = 2;
  GlobalConfig::ResourceCoefficient = 2;
  GlobalConfig::AudioLimitDic["hit"] = 3;
  // With 0 monsters stand still, so a value left over would carry into the next run.
  GlobalConfig::MonsterMoveSpeedCoefficient = 0;

  GlobalConfig::Reset();
  // Flags and numbers are all held as int, so that one loop can compare them and name the field
  // that fails.
  const std::tuple<const char*, int, int> runFields[] = {
      {"IsPause", GlobalConfig::IsPause, false},
      {"TimeCountInt", GlobalConfig::TimeCountInt, 0},
      {"Grade", GlobalConfig::Grade, 1},
      {"Exp", GlobalConfig::Exp, 0},
      {"ExpCoefficient", GlobalConfig::ExpCoefficient, 1},
      {"ResourceCoefficient", GlobalConfig::ResourceCoefficient, 1},
      {"ResurgenceCount", GlobalConfig::ResurgenceCount, 0},
  };
  for (const auto& [field, value, start] : runFields) EXPECT_EQ(value, start) << field;
  EXPECT_TRUE(GlobalConfig::AudioLimitDic.empty());
  EXPECT_EQ(GlobalConfig::MonsterMoveSpeedCoefficient, 1);
  // Reset cancels the tasks but leaves their cells in the list, so the size is still 3.
  ASSERT_EQ(GlobalConfig::TaskCells.size(), 3u);
  for (const TaskHelper::GameTaskCell& cell : GlobalConfig::TaskCells) EXPECT_FALSE(cell.IsScheduled());
  RunFor(3);
  EXPECT_EQ(runs, 0);

  // From here on the values must be those set before Reset: screen scale, level, role, pieces and
  // the gold text.
  EXPECT_EQ(GlobalConfig::screenWorldRate, 72);
  EXPECT_EQ(GlobalConfig::Level->LevelId, 2);
  EXPECT_EQ(GlobalConfig::RoleInformation->Id, 3);
  EXPECT_THAT(GlobalConfig::Equipages, ElementsAre(piece));
  EXPECT_TRUE(GlobalConfig::GoldText);
}

}  // namespace
