#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// Chooses the enemies that weapons aim at. It remembers those it has taken until it is told to forget them, so that
// successive fires spread over the crowd. Ranges are in screen units.
class TargetPicker {
 public:
  // What the searches for a position give when no enemy is in range.
  static constexpr engine::Vec3 kNoNearest{0, 0, -1};
  static constexpr engine::Vec3 kNoRandom{0, 0, 0};

  // Enemies by their squared distance.
  using ByDistance = std::map<float, engine::Ref<engine::Node>>;

  // The enemies are the root's children from the second on.
  void SetEnemyRoot(engine::Node& enemyRoot) { _enemyRoot = enemyRoot; }
  void Forget() { _selectMonsterDic.clear(); }

  // The nearest enemy. One that is taken counts only when it is the first found in range.
  engine::Node* GetLatelyTransform(engine::Vec3 position, float range);
  engine::Vec3 GetLatelyTarget(engine::Vec3 position, float range);

  // Any enemy that is not taken. Asking for its position alone does not take it.
  engine::Node* GetRandomTarget(engine::Vec3 position, float range);
  engine::Vec3 GetRandomTargetPos(engine::Vec3 position, float range) const;

  // Up to so many enemies. Once that many are held, a nearer one replaces the nearest, not the farthest.
  ByDistance GetLatelyTransformDic(engine::Vec3 position, float range, int number);

  // The first free key from that distance up, in steps of 1; the least key, or -1 when there is none.
  static float GetNewKey(const ByDistance& enemies, float distance);
  static float GetMinKey(const ByDistance& enemies) { return enemies.empty() ? -1 : enemies.begin()->first; }

 private:
  template <class Visitor>
  void ForEachEnemy(engine::Vec3 position, Visitor visit) const;
  engine::Node* DrawUntaken(engine::Vec3 position, float range) const;
  bool IsTaken(const engine::Node& enemy) const;
  engine::Node* Take(engine::Node* enemy);

  engine::Ref<engine::Node> _enemyRoot;
  std::vector<std::string> _selectMonsterDic;  // Names; never more than a few.
};
