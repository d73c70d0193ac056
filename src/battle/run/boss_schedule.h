#pragma once

#include <map>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "gamedata/tables/world_rows.h"

namespace engine {
class CanvasGroup;
}
class EnemySpawn;

// Counts the waves on its slider, where an icon marks each boss, and announces and calls the bosses when their waves
// come. Template fields: "warning", the overlay that flashes then and stays for the fight; its child "Banner" is shown
// until the boss arrives.
class BossSchedule final : public engine::Component {
 public:
  // A boss without a row or a wave is left out, and so is the later of two on the same wave.
  void Init(const PlanTable::Level& level, EnemySpawn& enemySpawn);

  // False, and nothing is counted, from the warning of a boss until its fight has ended.
  bool CountWave();
  void EndBossFight();

  int Waves() const { return _levelSchedule; }

  // The wave of the last boss that has not come yet; 0 when all have.
  int GetMaxKay() const { return _bossList.empty() ? 0 : _bossList.rbegin()->first; }

  void Expose(engine::Fields& fields) override;

 private:
  void AddBoss(int monsterId, int levelConditions);
  void Announce(int wave);
  void ShowWaves() const;

  engine::Ref<EnemySpawn> _enemySpawn;
  engine::Ref<engine::CanvasGroup> _bossBgCanvasGroup;
  engine::Ref<engine::Tween> _flashing;
  std::map<int, const PlanTable::Monster*> _bossList;  // By wave.
  int _levelSchedule = 0;
  bool _isBoss = false;
};
