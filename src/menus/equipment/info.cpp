/*
 * Reads the worn pieces from the save, draws them into the slot nodes and sums up their bonuses on
 * the other side. Refresh does this in one pass and ends by replacing the run state's list, so it
 * must follow every change of what is worn. ShowSide only switches between the two sides and reads
 * nothing from the save.
 */
#include "menus/equipment/info.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/utils/collections.h"
#include "foundation/utils/ui.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/menu_art.h"
#include "menus/equipment/pieces.h"
#include "shell/ui/utils.h"

namespace {

// The piece in a slot. It has no row when the slot is empty, or names something that is not owned or not known.
Equipage::EquipDate WornIn(const std::string& slotName) {
  const DataBase::RoleData& save = DataBase::GetRoleData();
  const auto worn = save.UsedEquipage.find(slotName);
  // The empty result has a null row, which Refresh treats as an empty slot.
  if (worn == save.UsedEquipage.end()) return {};
  const int id = UtilsExtend::GetValue(save.EquipageMap, worn->second);
  return {worn->second, PlanTable::ConfigManager::GetConfigById<PlanTable::Equip>(id)};
}

}  // namespace

Equipage::Info::Info(Equipage& screen) : _screen(screen), _node(screen.GetNode().Get("Info")) {
  Refresh();
  Utils::Btn(this, _node->Get("EquipageBtn"), [this] { ShowSide(true); });
  Utils::Btn(this, _node->Get("AttributeBtn"), [this] { ShowSide(false); });
  ShowSide(true);
}

void Equipage::Info::Refresh() {
  std::vector<const PlanTable::Equip*> worn;
  for (engine::Node& slot : _node->Get("Equipage").Children()) {
    // Slots are found by node name, so a child whose name is no slot is left alone.
    if (GetType(slot.name) == Type::None) continue;
    const EquipDate piece = WornIn(slot.name);
    Pieces::Show(slot, piece.Equip);
    slot.Get("Text").SetActive(!piece.Equip);
    if (piece.Equip) {
      worn.push_back(piece.Equip);
      // The piece is captured by value, because the local one ends with this pass of the loop.
      _screen.BindOpening(this, slot, [this, piece] { _screen.OpenDetailWindow(piece.Key, *piece.Equip); });
    } else {
      // The slot may have held a piece at the last Refresh, so its old action has to be replaced.
      Utils::Btn(this, slot, nullptr);
    }
  }
  _node->Get<engine::Text>("Attribute/Info").SetText(GetAttributeStr(worn));
  _node->Get("Attribute/Nothing").SetActive(worn.empty());
  // Comes last, since the move empties the list that the two lines above still read.
  GlobalConfig::Equipages = std::move(worn);
}

void Equipage::Info::ShowSide(bool showsSlots) {
  // The side's name serves twice: "Equipage" is the node to show, and "EquipageBtn" the button to
  // light.
  const auto show = [this](const std::string& side, bool isShown) {
    MenuArt::LightButton(_node->Get(side + "Btn"), isShown);
    UtilsExtend::UpdateDetailCanvasGroup(_node->Get<engine::CanvasGroup>(side), isShown);
  };
  show("Equipage", showsSlots);
  show("Attribute", !showsSlots);
}
