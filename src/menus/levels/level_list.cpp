/*
 * Builds the cards of the maps and keeps the selected one in step with the save. OnCreate fills
 * the list; a later InitDefaultDate switches on the saved level's card and passes it to
 * LevelHardArea, whose toggles write the choice back. RefreshList redraws the cards before it
 * selects again.
 */
#include "menus/levels/level_list.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/utils/nodes.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/menu_art.h"
#include "menus/levels/level_check.h"
#include "menus/levels/level_hard_area.h"
#include "shell/ui/utils.h"

namespace ConfigManager = PlanTable::ConfigManager;
using engine::Node;

void LevelList::InitLevelList() {
  const int maps = ConfigManager::GetLevelSize();
  Utils::SetContentHeight(_cards->Get<engine::GridLayout>(), maps);
  for (int map = 1; map <= maps; ++map) {
    UtilsExtend::ReloadViewListWithOldChild(*_cards, map - 1, [&](Node& card) {
      // Maps count from 1 and places from 0; InitDefaultDate finds a card by this name.
      card.name = std::to_string(map);
      card.Get<LevelCheck>().Init(*ConfigManager::GetLevelById(map, 1), *_levelHardArea, *this);
    });
  }
}

void LevelList::InitDefaultDate() {
  DataBase::RoleData& save = DataBase::GetRoleData();
  // Copied first, because selecting a level below overwrites both fields. A stored 0 and 0 is
  // looked up as map 1, difficulty 1.
  const std::pair stored{save.CheckLevelId, save.CheckLevelKind};
  const PlanTable::Level* known = ConfigManager::GetLevelById(std::max(stored.first, 1), std::max(stored.second, 1));
  const PlanTable::Level& level = known ? *known : *ConfigManager::GetLevelById(1, 1);

  // This comes before the toggle, since switching the card on makes LevelHardArea pick the
  // remembered difficulty.
  _levelHardArea->Remember(level);
  const Node& card = _cards->Get(std::to_string(level.LevelId));
  card.Get<engine::Toggle>().SetOn(true);
  // The card may have been on already, with another difficulty or other locks.
  _levelHardArea->Init(card.Get<LevelCheck>(), level);

  // A choice that has no row stays in the save until the player makes another.
  if (!known) std::tie(save.CheckLevelId, save.CheckLevelKind) = stored;
}

void LevelList::RefreshList() {
  // Refresh draws the marks of the first difficulty, so the selection must follow it to put the
  // chosen one's on its card.
  for (const Node& card : _cards->Children()) card.Get<LevelCheck>().Refresh();
  InitDefaultDate();
}

void LevelList::OpenSkillDetail(const PlanTable::SkillCategory& skill) {
  _skillDetail->SetActive(true);
  _skillDetail->Get<engine::Text>("Info/Title").SetText(skill.Name);
  _skillDetail->Get<engine::Text>("Info/About").SetText(skill.About);
  _skillDetail->Get<engine::Image>("Info/Icon").sprite = MenuArt::SkillIcon(skill.Looks);
}

void LevelList::OnCreate() {
  _cards = GetNode().Get<engine::ScrollView>().Content().GetNode();
  _levelHardArea = GetNode().Get<LevelHardArea>("HardArea");
  InitLevelList();
  _skillDetail = GetNode().Get("../SkillDetail");
  Utils::Btn(this, *_skillDetail, [this] { _skillDetail->SetActive(false); });
}
