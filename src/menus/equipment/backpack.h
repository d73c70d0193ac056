#pragma once

#include "menus/equipment/grid.h"

// The grid of all that the player owns. It marks the worn pieces, and a tap opens a piece's window.
class Equipage::Backpack final : public Grid {
 public:
  explicit Backpack(Equipage& screen);

 private:
  void FillCell(engine::Node& cell, const EquipDate* piece) override;

  Equipage& _screen;
};
