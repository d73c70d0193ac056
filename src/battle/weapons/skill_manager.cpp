/*
 * Answers questions about weapons, books and super skills from the config tables. Details are
 * found through a map by category and level, built once for each row type, while the category
 * queries walk their table on each call. The results point to the tables' own rows, so those must
 * stay where they are.
 */
#include "battle/weapons/skill_manager.h"

#include <map>
#include <utility>

#include "foundation/utils/collections.h"
#include "gamedata/tables/config_manager.h"

namespace SkillManager {

using PlanTable::SkillCategory;
using PlanTable::ConfigManager::GetConfigList;

namespace {

template <class Row>
const Row* FindDetail(int categoryId, int level) {
  // A static in a template exists once for each Row, so weapons and books get separate maps and
  // their equal ids don't clash.
  static const auto index = [] {
    std::map<std::pair<int, int>, const Row*> rows;
    // Should two rows share a category and a level, emplace keeps the first.
    for (const Row* row : GetConfigList<Row>()) rows.emplace(std::pair(row->CategoryId, row->Level), row);
    return rows;
  }();
  return UtilsExtend::GetValue(index, std::pair(categoryId, level));
}

}  // namespace

const PlanTable::SkillDetail* GetSkillDetail(int categoryId, int level) {
  return FindDetail<PlanTable::SkillDetail>(categoryId, level);
}

const PlanTable::MagicBookDetail* GetMagicBookDetail(int categoryId, int grade) {
  return FindDetail<PlanTable::MagicBookDetail>(categoryId, grade);
}

const std::vector<int>& GetMagicBookIds() {
  static const auto ids = [] {
    std::vector<int> all;
    for (const auto* book : GetConfigList<PlanTable::MagicBookCategory>()) all.push_back(book->Id);
    return all;
  }();
  return ids;
}

std::vector<int> GetSkillCategoryIds(int levelId, int maxGrade, int levelKind) {
  std::vector<int> ids;
  for (const SkillCategory* skill : GetConfigList<SkillCategory>()) {
    // A skill with SkillUnlocker 5 is left out on map 3 at levelKind 1, and let in at levelKind 2.
    // The top level has to match in both cases.
    if (skill->Highest == maxGrade && (levelKind > 1 || skill->SkillUnlocker <= levelId)) ids.push_back(skill->Id);
  }
  return ids;
}

std::vector<const SkillCategory*> GetUnlockSkill(int levelId) {
  // This is a copy of the list, so the erasing below leaves the table's own list whole.
  auto skills = GetConfigList<SkillCategory>();
  std::erase_if(skills, [levelId](const SkillCategory* skill) { return skill->SkillUnlocker != levelId; });
  return skills;
}

}  // namespace SkillManager
