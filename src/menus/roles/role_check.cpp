/*
 * Draws a role's card as owned or locked, fighting or not. RoleList calls Init first, which stores
 * the role and the list that the other methods use. Ownership is read from RoleGradeMap in the
 * save, the fighting role goes to the list and to GlobalConfig, and a granted unlock redraws the
 * card at once.
 */
#include "menus/roles/role_check.h"

#include <fmt/core.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils/collections.h"
#include "gamedata/global_config.h"
#include "gamedata/save/data_base.h"
#include "menus/common/menu_art.h"
#include "menus/common/selection_sound.h"
#include "menus/roles/role_list.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

namespace {

using engine::Image;
using engine::Text;

// An image node under the card, and its sprite names for the two states.
struct Look {
  const char* path;
  const char* owned;
  const char* locked;
};

constexpr Look kLooks[] = {
    {"Bg", "player_item_bg_yes", "player_item_bg_no"},
    {"Player/Bg", "player_bg", "player_bg_no"},
    {"Player/Icon", "player_yes", "player_no"},
    {"Player/Hand", "player_hand_yes", "player_hand_no"},
};

// An owned role's grade, and its main bonus there.
std::string Summary(const PlanTable::RoleInformation& role) {
  const int grade = UtilsExtend::GetValue(DataBase::GetRoleData().RoleGradeMap, role.Id);
  return fmt::format("<b>等级 {}</b>\n{}", grade, RoleList::BonusLine(role, grade, 0));
}

}  // namespace

bool RoleCheck::IsOwned(const PlanTable::RoleInformation& role) {
  // Having an entry is what counts, whatever grade it holds.
  return DataBase::GetRoleData().RoleGradeMap.contains(role.Id);
}

void RoleCheck::Init(const PlanTable::RoleInformation& roleInformation, RoleList& roleList) {
  _roleInformation = &roleInformation;
  _roleList = roleList;
  // Hiding the mark touches neither the list nor the run state, so a card can be set up before the
  // fighting role is known.
  UpdateCombatStatus(false);
  Utils::Btn(this, GetNode().Get("UnLockBtn"), [this] { Unlock(); });
  RefreshInfo(IsOwned(roleInformation));
}

void RoleCheck::RefreshInfo(bool isOwned) {
  const engine::Node& card = GetNode();
  for (const Look& look : kLooks) {
    card.Get<Image>(look.path).sprite = MenuArt::Option(isOwned ? look.owned : look.locked);
  }
  card.Get<Image>("Player/Weapon").sprite = MenuArt::Gear(_roleInformation->WeaponLooks);
  card.Get<Image>("Skill").sprite = MenuArt::SkillIcon(_roleInformation->StartingSkills);
  card.Get<Text>("Name/Text").SetText(_roleInformation->Name);
  // A locked role has no grade to sum up.
  card.Get<Text>("Summary").SetText(isOwned ? Summary(*_roleInformation) : "");
  card.Get("UnLockBtn").SetActive(!isOwned);
}

void RoleCheck::UpdateCombatStatus(bool isCombat) {
  GetNode().Get<engine::CanvasGroup>("Check").alpha = isCombat ? 1 : 0;
  if (!isCombat) return;
  _roleList->SetThisRole(*_roleInformation);
  GlobalConfig::RoleInformation = _roleInformation;
}

// The table's unlock columns play no part: every role costs one ad.
void RoleCheck::Unlock() {
  UIManager::PlayAudioClip(kMenuClickSound);
  const auto grant = [this] {
    // Starts the role at grade 1; a role that has an entry, say at grade 4, keeps it.
    DataBase::GetRoleData().RoleGradeMap.try_emplace(_roleInformation->Id, 1);
    RefreshInfo(true);
  };
  UIManager::GetInstance().GetAd(this, grant, "看广告解锁角色");
}
