#pragma once

#include <map>

#include "engine/core/ordered_map.h"
#include "foundation/task_helper.h"
#include "gamedata/tables/skill_rows.h"

class PlayerInfo;

// The weapons and magic books that the hero has gained in this run, the timers that fire the weapons, and the damage
// that each has dealt.
class Arsenal {
 public:
  // Category to the row of the level held, in the order of gaining.
  using Weapons = engine::OrderedMap<int, const PlanTable::SkillDetail*>;
  using Books = engine::OrderedMap<int, const PlanTable::MagicBookDetail*>;

  explicit Arsenal(PlayerInfo& hero) : _hero(hero) {}

  // Gains it, or its next level. One at its top level stays as it is.
  void AddSkill(int categoryId);
  void AddMagicBook(int categoryId);

  const Weapons& SkillDic() const { return _skillDic; }
  const Books& MagicBookDic() const { return _magicBookDic; }

  // Category to the second of the run in which the weapon was gained.
  const std::map<int, int>& SkillGetTime() const { return _skillGetTime; }

  // Multiplies the time between fires, until it is called with the inverse. A wait that has begun runs out as it was.
  void ScaleIntervals(float factor);

  // Damage before the enemies' defence.
  void AddSkillAtk(int categoryId, float weaponAtk) { _skillAtkLog[categoryId] += weaponAtk; }
  float GetSkillCountAtk(int categoryId) const;
  float GetSumAtk() const;

 private:
  void StartFiring(const PlanTable::SkillDetail& weapon, bool isNew);

  PlayerInfo& _hero;
  Weapons _skillDic;
  Books _magicBookDic;
  std::map<int, TaskHelper::GameTaskCell> _skillTaskDic;
  std::map<int, int> _skillGetTime;
  std::map<int, float> _skillAtkLog;
  float _intervalFactor = 1;
};

// The level at which a weapon or a book is held; 0 for one that is not.
template <class Row>
int LevelOf(const engine::OrderedMap<int, const Row*>& owned, int categoryId) {
  const auto found = owned.find(categoryId);
  return found == owned.end() ? 0 : found->second->Level;
}
