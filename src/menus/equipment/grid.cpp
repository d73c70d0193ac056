#include "menus/equipment/grid.h"

#include <algorithm>
#include <utility>

#include "foundation/utils/ui.h"
#include "menus/equipment/pieces.h"
#include "shell/widgets/infinity_scroll_view.h"

namespace {

using engine::Node;

constexpr int kColumns = 6;
constexpr float kRowGap = 5;
constexpr float kRoomBelowRows = 15;

}  // namespace

Equipage::Grid::Grid(const Node& view, int fewestRows, CellFiller fill)
    : _view(view.Get<InfinityScrollView>()), _fewestRows(fewestRows), _fill(std::move(fill)) {
  _view->itemGap = kRowGap;
  _view->extraContentLength = kRoomBelowRows;
  _view->OnFill.Replace(this, [this](Node& row, int index) { FillRow(row, index); });
}

void Equipage::Grid::Show(std::vector<EquipDate> pieces) {
  _pieces = std::move(pieces);
  Redraw();
}

void Equipage::Grid::Redraw() {
  const int rows = (static_cast<int>(_pieces.size()) + kColumns - 1) / kColumns;
  _view->Setup(std::max(rows, _fewestRows));
  _view->InternalReload();
}

void Equipage::Grid::FillChoice(engine::Owner owner, const Node& cell, const EquipDate* piece,
                                std::span<const EquipDate> chosen,
                                const std::function<void(const EquipDate&, bool)>& choose) {
  Pieces::Show(cell, piece ? piece->Equip : nullptr);
  cell.Get("Checked").SetActive(piece && std::ranges::count(chosen, piece->Key, &EquipDate::Key) > 0);
  if (!piece) return;
  for (const bool isAdd : {true, false}) {
    UtilsExtend::OnEvent(owner, cell.Get(isAdd ? "Icon" : "Checked"), engine::PointerEventType::Click,
                         [choose, piece = *piece, isAdd](const engine::PointerEvent&) { choose(piece, isAdd); });
  }
}

void Equipage::Grid::FillRow(const Node& row, int index) const {
  for (int column = 0; column < kColumns; ++column) {
    const int place = index * kColumns + column;
    _fill(row.Child(column), place < std::ssize(_pieces) ? &_pieces[place] : nullptr);
  }
}
