#include "battle/run/start_game.h"

#include "gamedata/global_config.h"

void StartGame::OnCreate() {}

void StartGame::StartRun() { GlobalConfig::Reset(); }
