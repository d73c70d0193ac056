#pragma once

#include <string>
#include <vector>

#include "battle/weapons/arsenal.h"

// What a new grade may bring: a weapon or a book that the hero lacks, or the next level of one that it has.
struct UpgradeOption {
  static constexpr std::string_view skillPrefix = "skill";
  static constexpr std::string_view magicBookPrefix = "magicBook";

  // The kind and the category, such as "skill-3".
  std::string Key() const;

  bool isBook = false;
  int categoryId = 0;
  int level = 0;  // The one that it would give.
};

// The options of one choice, of which none repeats.
struct OptionDraw {
  // Draws up to `size`, weapons and books by turns for as long as both last. Low levels are likelier, and a hero that
  // has five of a kind is offered no sixth.
  static OptionDraw RandomGoods(int size, const Arsenal::Weapons& weapons, const Arsenal::Books& books, int levelId);

  std::vector<UpgradeOption> options;
  int available = 0;  // How many there were to draw from.
};
