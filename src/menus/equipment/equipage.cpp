/*
 * Builds the parts of the equipment panel and carries calls between them, while its static helpers
 * answer from the save. OnCreate has to run before any other member function that reaches a part,
 * since the pointers are null until then. The parts keep a reference to the screen and come back
 * through it, for instance to open a piece's window or to refill the backpack after a sale.
 */
#include "menus/equipment/equipage.h"

#include <algorithm>
#include <functional>

#include "engine/ui/text.h"
#include "gamedata/global_config.h"
#include "gamedata/item_attribute.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/bonus_lines.h"
#include "menus/equipment/backpack.h"
#include "menus/equipment/detail.h"
#include "menus/equipment/info.h"
#include "menus/equipment/synth_page.h"
#include "menus/equipment/unpick_page.h"
#include "shell/ui/utils.h"

namespace ConfigManager = PlanTable::ConfigManager;

// Defined here, where the parts are complete types, which unique_ptr needs in order to destroy
// them.
Equipage::Equipage() = default;
Equipage::~Equipage() = default;

std::vector<Equipage::EquipDate> Equipage::GetEquipageList(bool isExcludeUsed, bool isSynth) {
  std::vector<EquipDate> pieces;
  for (const auto& [key, id] : DataBase::GetRoleData().EquipageMap) {
    const auto* equip = ConfigManager::GetConfigById<PlanTable::Equip>(id);
    if (!equip || (isExcludeUsed && IsUsed(key)) || (isSynth && !ConfigManager::GetSynthByDeduct(id))) continue;
    pieces.push_back({key, equip});
  }
  // Tier 3, StdMode 5 and id 12 give 3512, which goes before tier 2, StdMode 9 and id 99 with
  // 2999. The sort is stable, so copies of one item keep the order of the save's map.
  std::ranges::stable_sort(pieces, std::greater(), &EquipDate::ItemPoint);
  return pieces;
}

bool Equipage::IsUsed(const std::string& key) {
  // UsedEquipage maps a slot to a key, so a key has to be searched for among the values.
  return std::ranges::any_of(DataBase::GetRoleData().UsedEquipage,
                             [&](const auto& worn) { return worn.second == key; });
}

std::string Equipage::GetAttributeStr(std::span<const PlanTable::Equip* const> equips) {
  const ItemAttribute sum = ItemAttribute::GetSum(equips);
  // Bonuses that are not above 0 get no line, so pieces without any give an empty text. An Hp sum
  // of 7.5 reads "血量+7.5%".
  const std::vector<std::string> lines = BonusLines({
      {"血量+{}%", sum.Hp},
      {"攻击力增加{}%", sum.AtkAdd},
      {"防御增加{}%", sum.DefAdd},
      {"经验加成{}%", sum.ExpAdd},
      {"冷却加成{}%", sum.IntervalAdd},
      {"暴击几率加成{}%", sum.Crit},
      {"暴击伤害加成{}%", sum.Damage},
      {"生命恢复增加{}%", sum.HpAdd},
      {"移动速度加成{}%", sum.MoveSpeed},
      {"技能持续时间加成{}%", sum.DurationAdd},
  });
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

void Equipage::InitList() { _backpack->Show(GetEquipageList(/*isExcludeUsed=*/false, /*isSynth=*/false)); }

void Equipage::RefreshUsedEquipage() { _info->Refresh(); }

void Equipage::BindOpening(engine::Owner owner, engine::Node& button, std::function<void()> open) {
  Utils::Btn(owner, button, [screen = engine::Ref<Equipage>(this), open = std::move(open)] {
    // The windows are looked up at the tap, so a button may be bound before they are made, as Info
    // does in its constructor.
    if (!screen->_detail->IsOpen() && !screen->_unpickPage->IsOpen() && !screen->_synthPage->IsOpen()) open();
  });
}

// The window keeps the address of the row, not a copy, so the row must stay in place while the
// piece is shown.
void Equipage::OpenDetailWindow(const std::string& key, const PlanTable::Equip& equip) { _detail->Open({key, &equip}); }

void Equipage::InitSynthField() { _synthPage->DropPair(); }
void Equipage::SynthEquipage(int range) { _synthPage->Synthesise(range); }

void Equipage::OnCreate() {
  GlobalConfig::GoldText = GetNode().Get<engine::Text>("List/Gold/Number");
  GlobalConfig::GoldText->SetText(std::to_string(DataBase::GetItemNumber(DataBase::goldId)));
  _backpack = std::make_unique<Backpack>(*this);
  _info = std::make_unique<Info>(*this);
  _detail = std::make_unique<Detail>(*this);
  _unpickPage = std::make_unique<UnpickPage>(*this);
  _synthPage = std::make_unique<SynthPage>(*this);
}
