#pragma once

#include <vector>

#include "menus/equipment/equipage.h"

class InfinityScrollView;

// Pieces in rows of six, on a recycling scroll view: only the rows in view exist, however many pieces there are. So a
// cell keeps nothing, and is filled from scratch each time that it comes into view.
class Equipage::Grid : public engine::Object {
 public:
  void Show(std::vector<EquipDate> pieces);
  const std::vector<EquipDate>& Listed() const { return _pieces; }

  // Fills the cells in view again.
  void Redraw();

 protected:
  Grid(const engine::Node& view, int fewestRows);

 private:
  // Gives a cell that shows its piece already its marks and its taps. The piece is null past the last one.
  virtual void FillCell(engine::Node& cell, const EquipDate* piece) = 0;

  void FillRow(const engine::Node& row, int index);

  engine::Ref<InfinityScrollView> _view;
  int _fewestRows;
  std::vector<EquipDate> _pieces;
};
