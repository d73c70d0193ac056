#pragma once

#include <vector>

#include "battle/enemies/enemy_setting.h"
#include "gamedata/tables/world_rows.h"

class PlayerMotor;

// Brings the monsters in, as children of its node: a wave every few seconds of live play, from the row of the spawn
// table that fits the map and the hero's grade, and the bosses when the controller calls for them. An enemy is named
// "TYPE-MONSTER-NUMBER", such as "Ordinary-12-000003".
class EnemySpawn final : public engine::Component {
 public:
  using MonsterType = ::MonsterType;

  void SetGameInfo(GameInfo& gameInfo);

  // Chooses the row for the hero's grade. Its interval applies from the next wave on.
  void UpdateBrushMon();

  // One wave, unless a boss holds it back. An entry that is not "MONSTER#COUNT" ends it early.
  void GenerateByBrushMon(const PlanTable::BrushMon& brushMon);
  void Generate(const PlanTable::Monster& monster, int number, MonsterType type);

  // Places in the world: a fan ahead of the hero or, until it has moved, rows of three by an edge of the screen.
  std::vector<engine::Vec3> GeneratePosToNorm(int number) const;
  std::vector<engine::Vec3> GeneratePos(int number) const;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateBrushMon(); }
  void LateUpdate(float seconds) override;

  EnemySetting _setting;
  engine::Ref<PlayerMotor> _playerMotor;
  glm::ivec2 _screenSize{0, 0};                           // As it was when the run started.
  std::vector<const PlanTable::BrushMon*> _ordinaryList;  // The rows of the map's group.
  const PlanTable::BrushMon* _brushMon = nullptr;
  float _coolTime = 0;  // Seconds until the next wave.
};
