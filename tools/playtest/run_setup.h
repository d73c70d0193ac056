#pragma once

#include <string>

#include "engine/scene/node.h"
#include "playtest/headless_game.h"

class EnemySpawn;
class GameInfo;
class PlayerInfo;
class PlayerMotor;

// The way from the boot into a run: a save that has the level and the role chosen, and the taps through the menus.
namespace playtest {

// A fresh player owns the role and nothing else. A maxed one has passed every level, and has every talent and role at
// its top grade and a piece of the top tier in each slot.
enum class Profile { Fresh, Maxed };

// Who plays what. The ids are those of a Level and of a RoleInformation row; the level need not be unlocked.
struct RunPlan {
  int level = 1;
  int role = 1;
  Profile profile = Profile::Fresh;
};

// The parts of a run that is under way. They are gone once it is closed.
struct Run {
  engine::Ref<GameInfo> info;
  engine::Ref<engine::Node> world;
  engine::Ref<PlayerInfo> hero;
  engine::Ref<PlayerMotor> motor;
  engine::Ref<EnemySpawn> spawner;
};

// The stored form of the plan's save, for Setup::save. An id without a row throws Failure.
std::string SaveFor(const RunPlan& plan);

// From a game that has just been launched to the main menu, and from there into the run that the menu has chosen.
void EnterMenu(HeadlessGame& game);
Run StartRun(HeadlessGame& game);

}  // namespace playtest
