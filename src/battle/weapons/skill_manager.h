#pragma once

#include <vector>

#include "gamedata/tables/skill_rows.h"

// The index of the weapon and magic-book tables, built on first use and kept for the process.
namespace SkillManager {

// The values of SkillCategory::Highest, which tell the two kinds of skill apart. Books go as high as weapons.
inline constexpr int kTopLevel = 10;
inline constexpr int kSuperSkillLevel = 1;

// A weapon or a book at one level; null when the table has none.
const PlanTable::SkillDetail* GetSkillDetail(int categoryId, int level);
const PlanTable::MagicBookDetail* GetMagicBookDetail(int categoryId, int grade);

// All books, in table order.
const std::vector<int>& GetMagicBookIds();

// The skills with that top level which a map offers. Above the first difficulty, every map offers them all.
std::vector<int> GetSkillCategoryIds(int levelId, int maxGrade, int levelKind);

// The weapons and super skills that this map is the first to offer.
std::vector<const PlanTable::SkillCategory*> GetUnlockSkill(int levelId);

}  // namespace SkillManager
