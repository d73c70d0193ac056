/*
 * Fills a list with one toggle cell per talent category and shows the selected category in a
 * detail pane. Switching a toggle on is what makes the selection: its handler stores the category
 * and the cell, then calls RefreshInfo. Level and NextDetail go through that stored category
 * without a null test, so they need a selection first. Both ways of paying end in Upgrade, which
 * raises the level in the role data and redraws. The panel keeps no copy of the level but reads it
 * from the role data each time.
 */
#include "menus/talents/talent.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/utils/nodes.h"
#include "foundation/utils/numbers.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/bonus_lines.h"
#include "menus/common/menu_art.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/utils.h"

namespace {

namespace ConfigManager = PlanTable::ConfigManager;
using engine::Image;
using engine::Node;
using engine::Text;
using PlanTable::TalentCategory;

constexpr int kAdsPerDay = 3;

// "12.0", "1,234.5".
std::string WithOneDecimal(float value) {
  // Rounding once, to whole tenths, lets a carry reach the integer part: 12.96 becomes 130 tenths
  // and is printed as "13.0".
  const std::int64_t tenths = std::llround(value * 10.0);
  return fmt::format("{}.{}", UtilsExtend::NumSplit(tenths / 10), tenths % 10);
}

}  // namespace

void Talent::InitTalentList() {
  Node& cells = GetNode().Get<engine::ScrollView>("List").Content().GetNode();
  Utils::SetContentHeight(cells.Get<engine::GridLayout>(), ConfigManager::GetConfigSize<TalentCategory>());
  for (int index = 0; const TalentCategory* category : ConfigManager::GetConfigList<TalentCategory>()) {
    index = UtilsExtend::ReloadViewListWithOldChild(cells, index, [&](Node& cell) { FillCell(cell, *category); });
  }
  // This has to come after the cells are filled, because the handler set in FillCell is what
  // stores the first selection and draws the details.
  cells.Child(0).Get<engine::Toggle>().SetOn(true);
}

void Talent::RefreshInfo() {
  const TalentCategory& category = *_thisTalentCategory;
  const int level = Level();
  // Null once the level has reached Highest. The rest of the method then shows "Max" without a
  // coin and turns the ad button off.
  const PlanTable::TalentDetail* next = NextDetail();
  _thisCell->Get<Text>("Icon/Grade/Number").SetText(std::to_string(level));

  const Node& detail = GetNode().Get("Detail");
  detail.Get<Image>("Icon").sprite = MenuArt::TalentIcon(category.Icon);
  detail.Get<Text>("About").SetText(fmt::format("{}，最高{}级", category.About, category.Highest));
  detail.Get<Text>("Name/Text").SetText(level == 0 ? category.Name : fmt::format("{}+{}", category.Name, level));
  // ToStr turns a null row into empty text, so a level that has no row needs no case of its own
  // here.
  detail.Get<Text>("ThisAttribute/Info").SetText(ToStr(ConfigManager::GetTalentDetail(category.Id, level)));
  detail.Get("ThisAttribute/Nothing").SetActive(level == 0);
  detail.Get<Text>("NextAttribute/Info").SetText(ToStr(next));
  detail.Get("NextAttribute/Nothing").SetActive(!next);
  detail.Get<Text>("Btn/Text").SetText(next ? fmt::format("x{}", next->UpgradeGold) : "Max");
  detail.Get("Btn/Coin").SetActive(next != nullptr);
  MenuArt::LightButton(detail.Get("Btn"), next != nullptr);
  detail.Get<engine::Button>("AdBtn").SetInteractable(next != nullptr);
}

// An ad pays for whichever talent is selected when it ends, so the top level is tested here too.
void Talent::Upgrade() {
  if (!NextDetail()) return;
  // The level has to rise before the redraw, since RefreshInfo reads it back from the role data.
  DataBase::GetRoleData().UpgradeTalent(_thisTalentCategory->Id);
  RefreshInfo();
}

std::string Talent::ToStr(const PlanTable::TalentDetail* talent) {
  if (!talent) return "";
  const std::vector<std::string> lines = BonusLines(
      {
          {"攻击+{}%", talent->ATKAdd},
          {"生命+{}%", talent->Hp},
          {"冷却+{}%", talent->IntervalAdd},
          {"金币+{}%", talent->GoldAdd},
          {"经验+{}%", talent->ExpAdd},
          {"拾取范围+{}%", talent->ScopeAdd},
          {"移动速度+{}%", talent->MoveSpeed},
          {"生命恢复+{}%", talent->HpAdd},
          {"法术范围+{}%", talent->MagicAdd},
      },
      WithOneDecimal);
  // Only the first line is shown, so a row that yields several bonuses would display just one of
  // them, in the order of the list above.
  return lines.empty() ? "" : lines.front();
}

void Talent::OnCreate() {
  InitTalentList();
  Utils::Btn(this, GetNode().Get("Detail/Btn"), [this] { UpgradeForGold(); });
  Utils::Btn(this, GetNode().Get("Detail/AdBtn"), [this] { UpgradeForAd(); });
}

void Talent::FillCell(Node& cell, const TalentCategory& category) {
  cell.name = std::to_string(category.Id);
  cell.Get<Text>("Name").SetText(category.Name);
  cell.Get<Image>("Icon").sprite = MenuArt::TalentIcon(category.Icon);
  cell.Get<Text>("Icon/Grade/Number").SetText(std::to_string(DataBase::GetRoleData().GetTalentLevel(category.Id)));
  // The handler keeps a reference to the table row, so the row must outlive it. Replace is used so
  // that filling a reused cell again does not leave two handlers on it.
  cell.Get<engine::Toggle>().onValueChanged.Replace(this, [this, cell = engine::Ref<Node>(cell), &category](bool isOn) {
    cell->Get<Image>().sprite = MenuArt::Option(isOn ? "check_yes" : "check_no");
    // The toggle that goes off only changes its own picture; the selection is left to the one that
    // goes on.
    if (!isOn) return;
    _thisTalentCategory = &category;
    _thisCell = cell;
    RefreshInfo();
  });
}

void Talent::UpgradeForGold() {
  // The price stands in the row of the level to be reached: going from level 3 to 4 costs the
  // UpgradeGold of row 4. It is read before Upgrade, after which NextDetail would give the row for
  // level 5.
  const PlanTable::TalentDetail* next = NextDetail();
  if (!next) return;
  if (!DataBase::CheckItemEnough(DataBase::goldId, next->UpgradeGold)) return ExtentOfTips::Fly("金币不足");
  DataBase::TakeItemFromPackage(DataBase::goldId, next->UpgradeGold);
  Upgrade();
}

void Talent::UpgradeForAd() {
  // Tested before the ad, so that nobody watches one for a talent that is already at its top
  // level.
  if (NextDetail()) Extend::CreateAd(this, "升级天赋", kAdsPerDay, [this] { Upgrade(); });
}

int Talent::Level() const { return DataBase::GetRoleData().GetTalentLevel(_thisTalentCategory->Id); }

const PlanTable::TalentDetail* Talent::NextDetail() const {
  const int level = Level();
  // Highest sets the limit, not the end of the table. With a Highest of 5, level 4 gives the row
  // for level 5, and level 5 gives null.
  return level < _thisTalentCategory->Highest ? ConfigManager::GetTalentDetail(_thisTalentCategory->Id, level + 1)
                                              : nullptr;
}
