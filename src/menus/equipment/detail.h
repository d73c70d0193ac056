#pragma once

#include "menus/common/menu_window.h"
#include "menus/equipment/equipage.h"

// The window of one piece, in which it is worn, taken off or sold.
class Equipage::Detail final : public engine::Object {
 public:
  explicit Detail(Equipage& screen);

  bool IsOpen() const { return _window.IsShown(); }
  void Open(EquipDate piece);
  void Refresh();

 private:
  void Sell();
  void WearOrTakeOff();

  Equipage& _screen;
  MenuWindow _window;
  EquipDate _piece;
};
