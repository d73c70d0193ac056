#pragma once

#include <functional>
#include <vector>

#include "menus/equipment/grid.h"

// A grid to choose pieces from. It marks those that are in its owner's list, and tells the owner of each tap.
class Equipage::ChoiceGrid final : public Grid {
 public:
  // `isAdd` is true for a tap on a piece, and false for one on its mark.
  using Chooser = std::function<void(const EquipDate& piece, bool isAdd)>;

  // `chosen` must outlive the grid. Redraw shows a change of it.
  ChoiceGrid(const engine::Node& view, const std::vector<EquipDate>& chosen, Chooser choose);

 private:
  void FillCell(engine::Node& cell, const EquipDate* piece) override;

  const std::vector<EquipDate>& _chosen;
  Chooser _choose;
};
