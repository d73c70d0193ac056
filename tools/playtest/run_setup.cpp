/*
 * Builds the save that a planned run starts from, and taps a launched game through its menus into
 * that run. SaveFor works on the tables alone and is called before there is a game; its result
 * goes into Setup::save. EnterMenu and then StartRun, in this order, drive the game that was
 * started with it.
 */
#include "playtest/run_setup.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/enemies/enemy_spawn.h"
#include "battle/hero/player_info.h"
#include "battle/hero/player_motor.h"
#include "battle/run/game_info.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"

namespace playtest {
namespace {

using PlanTable::ConfigManager::GetConfigList;

constexpr int kTopTier = 5;

// There is no engine yet, whose clock ConfigManager::GetConfigById would ask.
template <class Row>
const Row& RowOf(int id) {
  const auto rows = GetConfigList<Row>();
  // Ids count from 1 and serve as positions: in a table of 12 rows, id 12 is rows[11], and 0 and
  // 13 throw. This relies on rows that are in the order of their ids, without gaps.
  if (id < 1 || id > std::ssize(rows)) throw Failure(fmt::format("the table {} has no row {}", Row::kTableName, id));
  return *rows[id - 1];
}

void MaxOut(Data::RoleData& save) {
  for (const auto* level : GetConfigList<PlanTable::Level>()) {
    // Rows can share a LevelId and differ in Kind, so the entry is made once and keeps the highest
    // Kind.
    auto& progress = save.LevelMap[level->LevelId];
    if (!progress) progress = std::make_shared<Data::Level>();
    progress->PassKind = std::max(progress->PassKind, level->Kind);
  }
  for (const auto* talent : GetConfigList<PlanTable::TalentCategory>()) {
    save.TalentLevelMap[talent->Id] = talent->Highest;
  }
  for (const auto* upgrade : GetConfigList<PlanTable::RoleUpgrade>()) {
    int& grade = save.RoleGradeMap[upgrade->RoleId];
    grade = std::max(grade, upgrade->Level);
  }
  // Of several for one slot, the one with the highest attack is put on last.
  auto pieces = GetConfigList<PlanTable::Equip>();
  std::ranges::stable_sort(pieces, {}, &PlanTable::Equip::ATK);
  for (const auto* piece : pieces) {
    if (piece->Backdrop != kTopTier) continue;
    const std::string slot(EquipSlots::GetName(EquipSlots::GetType(piece->StdMode)));
    const std::string key = fmt::format("{}{}", slot, piece->Id);
    save.EquipageMap[key] = piece->Id;
    // A later piece overwrites the slot: with attacks of 50 and 80, both are owned and the one
    // with 80 is worn.
    save.UsedEquipage[slot] = key;
  }
}

}  // namespace

std::string SaveFor(const RunPlan& plan) {
  const auto& level = RowOf<PlanTable::Level>(plan.level);
  Data::RoleData save;
  // Spares EnterMenu the tap on "zhengce/Yes".
  save.IsZhengCe = true;
  save.CheckLevelId = level.LevelId;
  save.CheckLevelKind = level.Kind;
  save.CheckRoleIndex = RowOf<PlanTable::RoleInformation>(plan.role).Id;
  save.RoleGradeMap[plan.role] = 1;
  if (plan.profile == Profile::Maxed) MaxOut(save);
  return DataBase::RoleDataToString(save);
}

void EnterMenu(HeadlessGame& game) {
  game.Until("WelcomePage");
  if (!DataBase::GetRoleData().IsZhengCe) game.Tap("zhengce/Yes");
  game.Tap("WelcomePage/Start");
}

Run StartRun(HeadlessGame& game) {
  game.Tap("Horizantal/StartGame");
  game.Tap("StartGame/StartBtn");
  // GetShown does not wait: if the taps have not brought up the run by now, it throws.
  engine::Node& world = game.GetShown("PlayerCanvas");
  return {.info = game.GetShown("MainCanvas/Game").Get<GameInfo>(),
          .world = world,
          .hero = world.Get<PlayerInfo>("Player"),
          .motor = world.Get<PlayerMotor>("Player"),
          .spawner = world.Get<EnemySpawn>("EnemyRoot")};
}

}  // namespace playtest
