#pragma once

#include <vector>

#include "gamedata/tables/world_rows.h"
#include "menus/common/menu_window.h"
#include "menus/equipment/choice_grid.h"

// Synthesis: two unworn pieces of the same equipment and some stones make, by chance, one piece of the next tier. They
// are used up whether or not it succeeds. An ad raises the chance of the next attempt by half.
class Equipage::SynthPage final : public engine::Object {
 public:
  explicit SynthPage(Equipage& screen);

  bool IsOpen() const { return _window.IsShown(); }

  void ListCandidates();

  // Pairs the piece with the first other one of its equipment, unless a pair is chosen already; or drops the pair.
  void Choose(const EquipDate& piece, bool isAdd);
  void DropPair();

  // Succeeds when the roll, from 1 to 100, is within the chance. Does nothing unless the stones suffice for a pair.
  void Synthesise(int roll);

 private:
  void Open();
  void Close();
  void ChoosePair(const EquipDate& piece);
  void OfferBoost();
  float BoostedChance() const;

  void ShowPlace(std::string_view path, const PlanTable::Equip* equip) const;
  void ShowMaterial(const PlanTable::Item* item, std::string_view count) const;
  void ShowChance(float percent) const;
  void ShowVerdict(std::string_view text) const;

  Equipage& _screen;
  MenuWindow _window;
  std::vector<EquipDate> _pair;                   // Empty, or two pieces.
  const PlanTable::Synthesis* _recipe = nullptr;  // The pair's, if the stones suffice.
  ChoiceGrid _grid;
};
