/*
 * Draws the options of an upgrade choice by weight. FillBag gathers the possible weapons or books
 * into a bag each, and RandomGoods takes from the two by turns.
 */
#include "battle/run/option_draw.h"

#include <fmt/core.h>

#include "battle/weapons/skill_manager.h"
#include "foundation/weight_util.h"

namespace {

using Bag = Weight2Util<UpgradeOption>;
using SkillManager::kTopLevel;

constexpr int kMostOfAKind = 5;
constexpr int kWeightPerLevelLeft = 10;

template <class Owned>
Bag FillBag(bool isBook, const Owned& owned, const std::vector<int>& offered) {
  Bag bag;
  const auto add = [&](int categoryId, int heldLevel) {
    // Weighs by the levels still to gain: one level below the top gives 10, three below give 30,
    // and a new item the most.
    bag.SetVal({isBook, categoryId, heldLevel + 1}, (kTopLevel - heldLevel) * kWeightPerLevelLeft);
  };
  for (const auto& [categoryId, row] : owned) {
    if (row->Level < kTopLevel) add(categoryId, row->Level);
  }
  // Items at the top level count towards the five too. Upgrades of owned items are already in the
  // bag and stay.
  if (std::ssize(owned) >= kMostOfAKind) return bag;
  for (const int categoryId : offered) {
    if (!owned.contains(categoryId)) add(categoryId, 0);
  }
  return bag;
}

}  // namespace

std::string UpgradeOption::Key() const {
  return fmt::format("{}-{}", isBook ? magicBookPrefix : skillPrefix, categoryId);
}

// Unlike the super skills, weapons are unlocked by the map alone, whatever the difficulty.
OptionDraw OptionDraw::RandomGoods(int size, const Arsenal::Weapons& weapons, const Arsenal::Books& books,
                                   int levelId) {
  Bag weaponBag = FillBag(false, weapons, SkillManager::GetSkillCategoryIds(levelId, kTopLevel, 1));
  Bag bookBag = FillBag(true, books, SkillManager::GetMagicBookIds());

  OptionDraw draw;
  // Counted before the draws empty the bags.
  draw.available = static_cast<int>(weaponBag.ValList().size() + bookBag.ValList().size());
  for (int slot = 1; slot <= std::min(size, draw.available); ++slot) {
    // Odd slots prefer a weapon, even ones a book, and an empty bag passes its turn on: one weapon
    // and four books at size 3 give weapon, book, book.
    const bool takesWeapon = slot % 2 == 1 ? weaponBag.CanPop() : !bookBag.CanPop();
    draw.options.push_back((takesWeapon ? weaponBag : bookBag).Pop());
  }
  return draw;
}
