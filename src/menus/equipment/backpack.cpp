/*
 * Adds to the shared grid the worn mark and the tap that opens a piece's window.
 */
#include "menus/equipment/backpack.h"

#include "engine/ui/canvas_group.h"
#include "shell/ui/utils.h"

namespace {

constexpr int kFewestRows = 4;

}  // namespace

Equipage::Backpack::Backpack(Equipage& screen)
    : Grid(screen.GetNode().Get("List/Backpack"), kFewestRows), _screen(screen) {}

void Equipage::Backpack::FillCell(engine::Node& cell, const EquipDate* piece) {
  cell.Get<engine::CanvasGroup>("Used").alpha = piece && IsUsed(piece->Key) ? 1 : 0;
  // A recycled cell may have been bound for an earlier piece, so an empty one gets a null action.
  if (!piece) return Utils::Btn(this, cell, nullptr);
  _screen.BindOpening(this, cell, [this, piece = *piece] { _screen.OpenDetailWindow(piece.Key, *piece.Equip); });
}
