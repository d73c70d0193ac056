/*
 * Lays a flat list of pieces out in rows and fills a row whenever the scroll view asks for it.
 * Show replaces the list and redraws; each cell first gets its common look from Pieces::Show and
 * then the subclass's part from FillCell.
 */
#include "menus/equipment/grid.h"

#include <algorithm>
#include <utility>

#include "menus/equipment/pieces.h"
#include "shell/widgets/infinity_scroll_view.h"

namespace {

using engine::Node;

constexpr int kColumns = 6;
constexpr float kRowGap = 5;
constexpr float kRoomBelowRows = 15;

}  // namespace

Equipage::Grid::Grid(const Node& view, int fewestRows)
    : _view(view.Get<InfinityScrollView>()), _fewestRows(fewestRows) {
  _view->itemGap = kRowGap;
  _view->extraContentLength = kRoomBelowRows;
  _view->OnFill.Replace(this, [this](Node& row, int index) { FillRow(row, index); });
}

void Equipage::Grid::Show(std::vector<EquipDate> pieces) {
  _pieces = std::move(pieces);
  Redraw();
}

void Equipage::Grid::Redraw() {
  // Rounds up: 13 pieces give 18 / 6 = 3 rows, and 12 give 17 / 6 = 2. The minimum below pads a
  // short or empty list with empty cells.
  const int rows = (static_cast<int>(_pieces.size()) + kColumns - 1) / kColumns;
  _view->Setup(std::max(rows, _fewestRows));
  _view->InternalReload();
}

void Equipage::Grid::FillRow(const Node& row, int index) {
  for (int column = 0; column < kColumns; ++column) {
    const int place = index * kColumns + column;
    // Points into _pieces, so it is valid only until the next Show; whoever keeps the piece for a
    // tap must copy it.
    const EquipDate* piece = place < std::ssize(_pieces) ? &_pieces[place] : nullptr;
    Pieces::Show(row.Child(column), piece ? piece->Equip : nullptr);
    FillCell(row.Child(column), piece);
  }
}
