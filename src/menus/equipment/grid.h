#pragma once

#include <functional>
#include <vector>

#include "menus/equipment/equipage.h"

class InfinityScrollView;

// Pieces in rows of six, on a recycling scroll view: only the rows in view exist, however many pieces there are. So a
// cell keeps nothing, and is filled from scratch each time that it comes into view.
class Equipage::Grid : public engine::Object {
 public:
  // The piece is null for a cell past the last one.
  using CellFiller = std::function<void(engine::Node& cell, const EquipDate* piece)>;

  static constexpr int kFewestChoiceRows = 3;

  Grid(const engine::Node& view, int fewestRows, CellFiller fill);

  void Show(std::vector<EquipDate> pieces);
  const std::vector<EquipDate>& Listed() const { return _pieces; }

  // Fills the cells in view again.
  void Redraw();

  // Fills a cell of a grid to choose from. A tap on its icon calls `choose` with true, one on its mark with false.
  static void FillChoice(engine::Owner owner, const engine::Node& cell, const EquipDate* piece,
                         std::span<const EquipDate> chosen, const std::function<void(const EquipDate&, bool)>& choose);

 private:
  void FillRow(const engine::Node& row, int index) const;

  engine::Ref<InfinityScrollView> _view;
  int _fewestRows;
  CellFiller _fill;
  std::vector<EquipDate> _pieces;
};
