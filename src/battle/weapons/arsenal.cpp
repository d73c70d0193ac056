/*
 * Keeps what the hero has gained and fires it. Gaining a weapon swaps its row for that of the next
 * level, adjusts the hero's attributes and restarts its timer, which calls back into the hero for
 * each shot. Books have no timer: their effect goes into the attributes. The orbiting darts go to
 * the launcher instead of a timer.
 */
#include "battle/weapons/arsenal.h"

#include <chrono>

#include "battle/arena.h"
#include "battle/hero/player_info.h"
#include "battle/weapons/skill_manager.h"
#include "battle/weapons/weapon_rules.h"
#include "foundation/utils/collections.h"
#include "shell/ui/ui_manager.h"

void Arsenal::AddSkill(int categoryId) {
  // LevelOf gives 0 for a weapon not held, so the first gain asks for level 1.
  const PlanTable::SkillDetail* weapon = SkillManager::GetSkillDetail(categoryId, LevelOf(_skillDic, categoryId) + 1);
  if (!weapon) return;

  // The subscript inserts a null row for a new weapon, so a null `before` is what marks it as new
  // from here on.
  const PlanTable::SkillDetail* before = std::exchange(_skillDic[categoryId], weapon);
  // Each row holds the level's full bonus, so just the difference is added: going from 100 HP to
  // 150 adds 50.
  _hero.Attribute.Hp += weapon->HP - (before ? before->HP : 0);
  _hero.Attribute.Def += weapon->def - (before ? before->def : 0);
  // Does nothing when the category is there already, so a later level keeps the time of the first
  // gain.
  _skillGetTime.try_emplace(categoryId, GlobalConfig::TimeCountInt);

  if (categoryId == WeaponRules::kOrbitingDarts) {
    _hero.GetLauncher().AddFeiBiao(*weapon);
  } else {
    StartFiring(*weapon, !before);
  }
}

void Arsenal::AddMagicBook(int categoryId) {
  const auto* book = SkillManager::GetMagicBookDetail(categoryId, LevelOf(_magicBookDic, categoryId) + 1);
  if (!book) return;
  _magicBookDic[categoryId] = book;
  WeaponRules::ReadBook(*book, _hero.Attribute);
}

void Arsenal::ScaleIntervals(float factor) {
  _intervalFactor *= factor;
  for (const auto& [category, task] : _skillTaskDic) task.SetInvokeGap(task.InvokeGap() * factor);
}

float Arsenal::GetSkillCountAtk(int categoryId) const { return UtilsExtend::GetValue(_skillAtkLog, categoryId); }

float Arsenal::GetSumAtk() const {
  float sum = 0;
  for (const auto& [category, damage] : _skillAtkLog) sum += damage;
  return sum;
}

// A new weapon waits a thousandth of its cool time, so it fires as soon as the run goes on; a new level waits it all.
void Arsenal::StartFiring(const PlanTable::SkillDetail& weapon, bool isNew) {
  const std::chrono::milliseconds coolTime(_hero.GetSkillCoolTime(weapon));
  TaskHelper::GameTaskCell& task = _skillTaskDic[weapon.CategoryId];
  // The old timer fires the row of the level before, and must stop before the new one takes its
  // cell.
  task.Cancel();
  task = UIManager::NewRoundTask(_hero, isNew ? coolTime / 1000 : coolTime, [this, &weapon](auto firing) {
    // Returns with the gap untouched, so a new weapon keeps trying at its tiny first interval
    // until the pause ends.
    if (GlobalConfig::IsPause) return;
    _hero.PlayAtk(weapon);
    // Asked anew after each shot, so a change in the hero's cool time counts from the next wait
    // on.
    const TaskHelper::Seconds gap = std::chrono::milliseconds(_hero.GetSkillCoolTime(weapon));
    firing.SetInvokeGap(gap * _intervalFactor);
  });
}
