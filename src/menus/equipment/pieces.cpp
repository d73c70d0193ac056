/*
 * Draws a piece into a cell and carries out the save's side of a sale. Remove and Pay are separate
 * steps, so that synthesis can use up pieces without paying for them. Apart from Show, the
 * functions that take pieces need each to have a row.
 */
#include "menus/equipment/pieces.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "gamedata/save/data_base.h"
#include "menus/common/menu_art.h"
#include "shell/ui/tips_manager.h"

namespace Pieces {

void Show(const engine::Node& cell, const PlanTable::Equip* equip) {
  cell.Get<engine::Image>().sprite = equip ? MenuArt::TierFrame(equip->Backdrop) : MenuArt::Option("check_no");
  auto& icon = cell.Get<engine::Image>("Icon");
  icon.GetNode().SetActive(equip != nullptr);
  if (equip) icon.sprite = MenuArt::Gear(equip->Looks);
}

std::int64_t Price(std::span<const Equipage::EquipDate> pieces) {
  std::int64_t gold = 0;
  for (const Equipage::EquipDate& piece : pieces) gold += piece.Equip->Price;
  return gold;
}

std::int64_t Remove(std::span<const Equipage::EquipDate> pieces) {
  std::int64_t gold = 0;
  for (const Equipage::EquipDate& piece : pieces) {
    // Erasing tells whether the key was still there. With pieces at 100 and 50, the second already
    // gone, the result is 100, so no piece is paid for twice.
    if (DataBase::GetRoleData().EquipageMap.erase(piece.Key) > 0) gold += piece.Equip->Price;
  }
  return gold;
}

void Pay(std::int64_t gold) {
  // Taking a negative amount adds it.
  DataBase::TakeItemFromPackage(DataBase::goldId, -gold);
  ExtentOfTips::Fly(fmt::format("出售成功! 金币+{}", gold));
}

}  // namespace Pieces
