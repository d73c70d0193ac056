#pragma once

#include "menus/equipment/equipage.h"

// The left half of the equipment panel, which has two sides: the worn slots, each a node named like its slot, and the
// sum of their bonuses.
class Equipage::Info final : public engine::Object {
 public:
  explicit Info(Equipage& screen);

  // Shows what is worn, and hands it to the run state.
  void Refresh();

  void ShowSide(bool showsSlots);

 private:
  Equipage& _screen;
  engine::Ref<engine::Node> _node;
};
