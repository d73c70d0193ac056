/*
 * Puts the run's shared state back to its starting values; the menus' choices and the gold label
 * stay as they are.
 */
#include "gamedata/global_config.h"

namespace GlobalConfig {

void Reset() {
  IsPause = false;
  TimeCountInt = 0;
  Exp = 0;
  Grade = 1;
  ExpCoefficient = 1;
  ResourceCoefficient = 1;
  ResurgenceCount = 0;
  MonsterMoveSpeedCoefficient = 1;
  AudioLimitDic.clear();
  for (const TaskHelper::GameTaskCell& cell : TaskCells) cell.Cancel();
}

}  // namespace GlobalConfig
