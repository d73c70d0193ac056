/*
 * Gathers pieces in _chosen and turns them into gold in one go. Single choices from the grid
 * arrive at Choose and the batch button calls FillUp; both put pieces in through Add, then redraw
 * the places and the grid. Closing the page or selling empties the choice.
 */
#include "menus/equipment/unpick_page.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "foundation/utils/nodes.h"
#include "menus/common/menu_art.h"
#include "menus/equipment/pieces.h"

Equipage::UnpickPage::UnpickPage(Equipage& screen)
    : _screen(screen),
      _window(screen.GetNode().Get("UnpickPage")),
      _grid(_window->Get("Bg/UnCheckContent"), _chosen, std::bind_front(&UnpickPage::Choose, this)) {
  screen.BindOpening(this, screen.GetNode().Get("List/UnpickBtn"), [this] { Open(); });
  _window.BindClosing(this, "Bg/QuitBtn", [this] { Close(); });
  _window.BindButton(this, "Bg/BatchAddBtn", [this] { FillUp(); });
  _window.BindButton(this, "Bg/SellBtn", [this] { Sell(); });
}

void Equipage::UnpickPage::ListCandidates() { _grid.Show(GetEquipageList(/*isExcludeUsed=*/true, /*isSynth=*/false)); }

void Equipage::UnpickPage::ShowChoice() {
  for (int place = 0; place < kPlaces; ++place) {
    // With 2 pieces chosen, places 0 and 1 get their equipment and places 2 to 17 get null.
    UtilsExtend::ReloadViewListWithOldChild(_window->Get("Bg/CheckContent"), place, [&](engine::Node& cell) {
      Pieces::Show(cell, place < std::ssize(_chosen) ? _chosen[place].Equip : nullptr);
    });
  }
  _window->Get<engine::Text>("Bg/Count").SetText(fmt::format("已选 {}/{}", _chosen.size(), kPlaces));
  _window->Get<engine::Text>("Bg/Price").SetText(fmt::format("可得 {}", Pieces::Price(_chosen)));
  MenuArt::LightButton(_window->Get("Bg/SellBtn"), !_chosen.empty());
}

void Equipage::UnpickPage::Close() {
  _chosen.clear();
  _screen.InitList();
  _window.Hide();
}

void Equipage::UnpickPage::Open() {
  ShowChoice();
  ListCandidates();
  _window.Show();
}

void Equipage::UnpickPage::Choose(const EquipDate& piece, bool isAdd) {
  if (isAdd) {
    Add(piece);
  } else {
    std::erase(_chosen, piece);
  }
  ShowChoice();
  _grid.Redraw();
}

void Equipage::UnpickPage::FillUp() {
  // The grid's order decides who gets the free places: with 15 chosen, the first 3 listed pieces
  // not yet among them go in, and Add ignores the rest.
  for (const EquipDate& piece : _grid.Listed()) Add(piece);
  ShowChoice();
  _grid.Redraw();
}

void Equipage::UnpickPage::Add(const EquipDate& piece) {
  if (std::ssize(_chosen) < kPlaces && std::ranges::count(_chosen, piece) == 0) _chosen.push_back(piece);
}

void Equipage::UnpickPage::Sell() {
  // Gold is paid just when the removal brings a positive sum. The choice is emptied before the
  // redraw, so the places come up empty.
  if (const std::int64_t gold = Pieces::Remove(_chosen); gold > 0) Pieces::Pay(gold);
  _chosen.clear();
  ShowChoice();
  ListCandidates();
}
