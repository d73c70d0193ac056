/*
 * Fills one window from a stored piece, and changes the save when that piece is sold, worn or
 * taken off. Open stores the piece before it shows the window, because the buttons act on the
 * stored copy. After a change the window hides and the backpack is refilled from the save.
 */
#include "menus/equipment/detail.h"

#include <utility>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/save/data_base.h"
#include "menus/common/menu_art.h"
#include "menus/equipment/pieces.h"
#include "shell/ui/tips_manager.h"

using engine::Image;
using engine::Text;

Equipage::Detail::Detail(Equipage& screen) : _screen(screen), _window(screen.GetNode().Get("List/DetailWindow")) {
  _window.BindClosing(this, "Bg/QuitBtn", [this] { _window.Hide(); });
  _window.BindButton(this, "Bg/SellBtn", [this] { Sell(); });
  _window.BindButton(this, "Bg/UsedBtn", [this] { WearOrTakeOff(); });
}

void Equipage::Detail::Open(EquipDate piece) {
  _piece = std::move(piece);
  Refresh();
  _window->Get<Text>("Bg/UsedBtn/Text").SetText(IsUsed(_piece.Key) ? "卸下" : "穿戴");
  _window.Show();
}

void Equipage::Detail::Refresh() {
  const PlanTable::Equip* equip = _piece.Equip;
  // There is no row until the first Open.
  if (!equip) return;
  _window->Get<Text>("Bg/Name").SetText(equip->Name);
  _window->Get<Text>("Bg/Tier").SetText(fmt::format("{}阶装备", equip->Backdrop));
  _window->Get<Text>("Bg/Price").SetText(fmt::format("售价 {}", equip->Price));
  _window->Get<Image>("Bg/Icon").sprite = MenuArt::TierFrame(equip->Backdrop);
  _window->Get<Image>("Bg/Icon/Img").sprite = MenuArt::Gear(equip->Looks);
  _window->Get<Text>("Bg/Attribute/Text").SetText(GetAttributeStr({&equip, 1}));
}

void Equipage::Detail::Sell() {
  // Worn slots refer to pieces by key, so selling a worn one would leave its slot naming a piece
  // that is gone.
  if (IsUsed(_piece.Key)) return ExtentOfTips::Fly("装备已穿戴! 不能出售");
  Pieces::Pay(Pieces::Remove({&_piece, 1}));
  _screen.InitList();
  _window.Hide();
}

void Equipage::Detail::WearOrTakeOff() {
  auto& worn = DataBase::GetRoleData().UsedEquipage;
  const std::string slot(EquipSlots::GetName(GetType(_piece.Equip->StdMode)));
  if (IsUsed(_piece.Key)) {
    worn.erase(slot);
  } else {
    // Assigning replaces the key that the slot had, so a slot holds one piece at most. The former
    // piece is still owned, as EquipageMap is not touched.
    worn[slot] = _piece.Key;
  }
  _window.Hide();
  _screen.RefreshUsedEquipage();
  _screen.InitList();
}
