/*
 * Marks the pieces found in the owner's list and reports taps through a callback; the grid does
 * not change that list itself.
 */
#include "menus/equipment/choice_grid.h"

#include <algorithm>
#include <utility>

#include "foundation/utils/ui.h"

namespace {

constexpr int kFewestRows = 3;

}  // namespace

Equipage::ChoiceGrid::ChoiceGrid(const engine::Node& view, const std::vector<EquipDate>& chosen, Chooser choose)
    : Grid(view, kFewestRows), _chosen(chosen), _choose(std::move(choose)) {}

void Equipage::ChoiceGrid::FillCell(engine::Node& cell, const EquipDate* piece) {
  cell.Get("Checked").SetActive(piece && std::ranges::count(_chosen, *piece) > 0);
  // An empty cell needs no new handlers, since its icon and its mark are both inactive by now.
  if (!piece) return;
  for (const bool isAdd : {true, false}) {
    UtilsExtend::OnEvent(this, cell.Get(isAdd ? "Icon" : "Checked"), engine::PointerEventType::Click,
                         [this, piece = *piece, isAdd](const engine::PointerEvent&) { _choose(piece, isAdd); });
  }
}
