/*
 * Measures the crowd from a position in squared distances and picks from it by nearness or by lot.
 * The searches share one walk over the enemies, ForEachEnemy, and pass what they choose through
 * Take, which notes its name; GetRandomTargetPos alone leaves no note. Those names steer later
 * searches until they are cleared, and SetEnemyRoot has to come before the first search.
 */
#include "battle/weapons/target_picker.h"

#include <algorithm>

#include "battle/arena.h"
#include "foundation/utils/geometry.h"
#include "foundation/weight_util.h"

using engine::Node;
using engine::Vec3;

namespace {

float SquaredReach(float range) { return Arena::WorldUnits(range) * Arena::WorldUnits(range); }

}  // namespace

template <class Visitor>
void TargetPicker::ForEachEnemy(Vec3 position, Visitor visit) const {
  const Node& root = *_enemyRoot;
  for (int i = 1; i < root.ChildCount(); ++i) {
    Node& enemy = root.Child(i);
    visit(enemy, UtilsExtend::Distance2NoSqrt(enemy.Position(), position));
  }
}

Node* TargetPicker::GetLatelyTransform(Vec3 position, float range) {
  Node* nearest = nullptr;
  float least = SquaredReach(range);
  ForEachEnemy(position, [&](Node& enemy, float distance) {
    // The first enemy in range is accepted even when taken, so a lone one can be hit again. After
    // it a taken one is passed over, however near it is.
    if (distance >= least || (nearest && IsTaken(enemy))) return;
    nearest = &enemy;
    least = distance;
  });
  return Take(nearest);
}

Vec3 TargetPicker::GetLatelyTarget(Vec3 position, float range) {
  const Node* enemy = GetLatelyTransform(position, range);
  return enemy ? enemy->Position() : kNoNearest;
}

Node* TargetPicker::GetRandomTarget(Vec3 position, float range) { return Take(DrawUntaken(position, range)); }

Vec3 TargetPicker::GetRandomTargetPos(Vec3 position, float range) const {
  const Node* enemy = DrawUntaken(position, range);
  return enemy ? enemy->Position() : kNoRandom;
}

TargetPicker::ByDistance TargetPicker::GetLatelyTransformDic(Vec3 position, float range, int number) {
  ByDistance held;
  if (number < 1) return held;
  float threshold = SquaredReach(range);
  ForEachEnemy(position, [&](Node& enemy, float distance) {
    if (distance >= threshold) return;
    if (std::ssize(held) == number) {
      if (IsTaken(enemy)) return;
      // Once the map is full the threshold is its least key, so this removes exactly one enemy.
      // With 9 and 16 held of two, an enemy at 4 drives out the 9 and the threshold falls to 4.
      held.erase(threshold);
    }
    held.emplace(GetNewKey(held, distance), enemy);
    if (std::ssize(held) == number) threshold = GetMinKey(held);
  });
  // Marked only now, so that those replaced on the way stay free for later searches.
  for (const auto& [distance, enemy] : held) Take(enemy.get());
  return held;
}

// Keeps enemies at equal distances from displacing each other: with 4 and 5 held, another 4 goes
// in as 6.
float TargetPicker::GetNewKey(const ByDistance& enemies, float distance) {
  while (enemies.contains(distance)) ++distance;
  return distance;
}

Node* TargetPicker::DrawUntaken(Vec3 position, float range) const {
  constexpr int kEqualWeight = 10;
  const float reach = SquaredReach(range);
  Weight2Util<Node*> candidates;
  ForEachEnemy(position, [&](Node& enemy, float distance) {
    if (distance < reach && !IsTaken(enemy)) candidates.SetVal(&enemy, kEqualWeight);
  });
  return candidates.GetOne();
}

bool TargetPicker::IsTaken(const Node& enemy) const {
  return std::ranges::find(_selectMonsterDic, enemy.name) != _selectMonsterDic.end();
}

Node* TargetPicker::Take(Node* enemy) {
  if (enemy && !IsTaken(*enemy)) _selectMonsterDic.push_back(enemy->name);
  return enemy;
}
