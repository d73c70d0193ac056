#pragma once

#include <vector>

#include "menus/common/menu_window.h"
#include "menus/equipment/choice_grid.h"

// The batch sale: up to 18 unworn pieces are chosen from a grid, and sold at once.
class Equipage::UnpickPage final : public engine::Object {
 public:
  explicit UnpickPage(Equipage& screen);

  bool IsOpen() const { return _window.IsShown(); }

  // Fill the grid, and the places of the chosen pieces.
  void ListCandidates();
  void ShowChoice();

  // Forgets the choice.
  void Close();

 private:
  static constexpr int kPlaces = 18;

  void Open();
  void Choose(const EquipDate& piece, bool isAdd);
  void FillUp();
  void Add(const EquipDate& piece);
  void Sell();

  Equipage& _screen;
  MenuWindow _window;
  std::vector<EquipDate> _chosen;
  ChoiceGrid _grid;
};
