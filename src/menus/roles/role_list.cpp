/*
 * Runs the role cards and the detail window. OnCreate sets up the cards and marks the fighting
 * role; a tapped card opens the window, whose buttons lead to Upgrade and Fight. Both change the
 * save and the cards and call OpenDetail again, which reads the grade anew and redraws.
 * _thisCheckRole is the role that fights, _detailRole the one on show, and they may differ.
 */
#include "menus/roles/role_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/weapons/skill_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils/collections.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/bonus_lines.h"
#include "menus/common/menu_art.h"
#include "menus/roles/role_check.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/utils.h"

namespace {

namespace ConfigManager = PlanTable::ConfigManager;
using engine::CanvasGroup;
using engine::Image;
using engine::Node;
using engine::Text;
using PlanTable::RoleInformation;

// Until the second bonus begins, it stands there in grey with the grade that it needs.
std::string BonusText(const RoleInformation& role, int grade) {
  std::string second = "2. " + RoleList::BonusLine(role, grade, 1);
  std::string suffix;
  // An empty line means that this grade lacks a second bonus. With NeedLevel 5 and grade 3, the
  // line of grade 5 is shown in grey, followed by "(5级解锁)".
  if (RoleList::BonusLine(role, grade, 1).empty()) {
    second = fmt::format("<color='#616165'>2. {}</color>", RoleList::BonusLine(role, role.NeedLevel, 1));
    suffix = fmt::format("<color='red'>({}级解锁)</color>", role.NeedLevel);
  }
  return fmt::format(" 1. {} \n {}{:12}{}", RoleList::BonusLine(role, grade, 0), second, "", suffix);
}

}  // namespace

void RoleList::OpenDetail(const RoleInformation& roleInformation) {
  _detailRole = &roleInformation;
  _newRoleId = roleInformation.Id;
  _detailRoleGrade = UtilsExtend::GetValue(DataBase::GetRoleData().RoleGradeMap, roleInformation.Id);
  _detail.Show();

  const Node& info = _detail->Get("Info");
  const bool isOwned = RoleCheck::IsOwned(roleInformation);
  // The button and the status take turns: the fighting role shows "出战中", a locked one "未解锁".
  const bool mayBeChosen = isOwned && _detailRole != _thisCheckRole;
  info.Get<Image>("Player/Weapon").sprite = MenuArt::Gear(roleInformation.WeaponLooks);
  info.Get("CombatBtn").SetActive(mayBeChosen);
  info.Get("Status").SetActive(!mayBeChosen);
  info.Get<Text>("Status/Text").SetText(isOwned ? "出战中" : "未解锁");
  UpdateAttribute();

  const PlanTable::SkillDetail& skill = *SkillManager::GetSkillDetail(roleInformation.StartingSkillId, 1);
  info.Get<Text>("Skill/Name").SetText(roleInformation.StartingSkills);
  info.Get<Text>("Skill/Info").SetText(skill.About);
  info.Get<Image>("Skill/Info/Icon").sprite = MenuArt::SkillIcon(skill.Icon);
}

void RoleList::CloseDetail() { _detail.Hide(); }

void RoleList::UpdateAttribute() {
  if (!_detailRole) return;
  const Node& info = _detail->Get("Info");
  info.Get<Text>("NameAndGrade").SetText(fmt::format("{}\n等级：{}", _detailRole->Name, _detailRoleGrade));
  info.Get<Text>("Attribute/Info").SetText(BonusText(*_detailRole, std::max(_detailRoleGrade, 1)));

  const PlanTable::RoleUpgrade* next = NextUpgrade();
  // Three cases: an owned role below the top shows the cost on a lit button, a locked role shows
  // it on a dark one that takes no input, and a role without a next grade shows "max" and no coin.
  const bool mayUpgrade = next && RoleCheck::IsOwned(*_detailRole);
  info.Get<Text>("Btn/Text").SetText(next ? fmt::format("+{}", next->UpgradeGold) : "max");
  info.Get("Btn/Coin").SetActive(next != nullptr);
  MenuArt::LightButton(info.Get("Btn"), mayUpgrade);
  info.Get<CanvasGroup>("Btn").blocksInput = mayUpgrade;
}

std::vector<std::string> RoleList::GetAttributeStrList(const PlanTable::RoleUpgrade& upgrade) {
  // The order matters: BonusLine picks by position, so it decides which bonus counts as the main
  // one on the cards.
  return BonusLines({
      {"物理伤害增加{}%", upgrade.PhysicalAdd},
      {"冰伤害增加{}%", upgrade.IceAdd},
      {"毒伤害增加{}%", upgrade.PoisonAdd},
      {"火伤害增加{}%", upgrade.FireAdd},
      {"雷伤害增加{}%", upgrade.ThunderAdd},
      {"全元素伤害增加{}%", upgrade.ElementAdd},
      {"全部伤害增加{}%", upgrade.HarmAdd},
      {"经验加成{}%", upgrade.ExpAdd},
      {"冷却加成{}%", upgrade.IntervalAdd},
      {"法术持续时间{}%", upgrade.Duration},
      {"攻击距离增加{}%", upgrade.CastRange},
      {"施法范围增加{}%", upgrade.DmgRange},
      {"生命恢复增加{}", upgrade.HpAdd},
      {"拾取范围增加{}%", upgrade.Scope},
  });
}

std::string RoleList::BonusLine(const RoleInformation& role, int grade, std::size_t index) {
  // A grade without a row, or an index past the last line, gives an empty string; BonusText relies
  // on this.
  const PlanTable::RoleUpgrade* row = ConfigManager::GetRoleUpgrade(role.Id, grade);
  const auto lines = row ? GetAttributeStrList(*row) : std::vector<std::string>();
  return index < lines.size() ? lines[index] : "";
}

void RoleList::OnCreate() {
  _detail = MenuWindow(GetNode().Get("Detail"));
  for (const RoleInformation* role : ConfigManager::GetConfigList<RoleInformation>()) {
    auto& card = GetNode().Get<RoleCheck>(std::to_string(role->Id));
    _roleChecks[role->Id] = card;
    card.Init(*role, *this);
    Utils::Btn(this, card.GetNode(), [this, role] { OpenDetail(*role); });
  }

  // All cards are ready by now, and there must be at least one. A saved role without a card falls
  // back to the lowest id, as the map is sorted.
  const auto chosen = _roleChecks.find(DataBase::GetRoleData().CheckRoleIndex);
  (chosen == _roleChecks.end() ? _roleChecks.begin() : chosen)->second->UpdateCombatStatus(true);

  _detail.BindClosing(this, "Info/Quit", [this] { CloseDetail(); });
  _detail.BindButton(this, "Info/CombatBtn", [this] { Fight(); });
  _detail.BindButton(this, "Info/Btn", [this] { Upgrade(); });
}

void RoleList::Upgrade() {
  // A second tap may arrive before the first has reached the top grade and turned the button off.
  const PlanTable::RoleUpgrade* next = NextUpgrade();
  if (!next) return;
  if (!DataBase::CheckItemEnough(DataBase::goldId, next->UpgradeGold)) return ExtentOfTips::Fly("金币不足!");

  DataBase::TakeItemFromPackage(DataBase::goldId, next->UpgradeGold);
  // OpenDetail reads the grade from the save, so the upgrade must be written before the window is
  // redrawn.
  DataBase::UpgradeRole(_detailRole->Id);
  _roleChecks.at(_detailRole->Id)->RefreshInfo(true);
  OpenDetail(*_detailRole);
  ExtentOfTips::Fly("升级成功!");
}

void RoleList::Fight() {
  // After a choice this id is kNoRole, which names no card, so a second tap ends here.
  if (!_roleChecks.contains(_newRoleId)) return;
  // The old mark goes first, because the next call moves _thisCheckRole to the new role.
  _roleChecks.at(_thisCheckRole->Id)->UpdateCombatStatus(false);
  _roleChecks.at(_newRoleId)->UpdateCombatStatus(true);
  OpenDetail(*_thisCheckRole);
  // Must follow OpenDetail, which sets the id again.
  _newRoleId = kNoRole;
  DataBase::GetRoleData().CheckRoleIndex = _thisCheckRole->Id;
}

// A role that is not owned shows what its first upgrade would cost.
const PlanTable::RoleUpgrade* RoleList::NextUpgrade() const {
  // Grade 0 counts as 1, so a locked role gets the row of grade 2. At the top grade no row follows
  // and the result is null.
  const PlanTable::RoleUpgrade* present = ConfigManager::GetRoleUpgrade(_detailRole->Id, std::max(_detailRoleGrade, 1));
  return present ? ConfigManager::GetRoleUpgrade(_detailRole->Id, present->Level + 1) : nullptr;
}
