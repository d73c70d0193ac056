/*
 * Draws a map's card from its table row and the save, and answers its toggle. Init stores the row
 * and the list, draws through Refresh and then sets the toggle's handler, so later calls of
 * Refresh rest on Init. Switching the card on passes it to LevelHardArea, which calls
 * UpdatePassAndXing with the difficulty picked.
 */
#include "menus/levels/level_check.h"

#include <string>

#include "battle/weapons/skill_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/toggle.h"
#include "foundation/utils/nodes.h"
#include "gamedata/save/data_base.h"
#include "menus/common/menu_art.h"
#include "menus/levels/level_hard_area.h"
#include "menus/levels/level_list.h"
#include "shell/ui/extend.h"
#include "shell/ui/utils.h"

namespace {

using engine::Image;
using engine::Node;

constexpr int kStars = 3;
constexpr engine::Color kOpenNameColor{1, 1, 41 / 255.f};
constexpr engine::Color kLockedNameColor{219 / 255.f, 219 / 255.f, 219 / 255.f};

}  // namespace

void LevelCheck::Init(const PlanTable::Level& level, LevelHardArea& levelHardArea, LevelList& levelList) {
  _level = &level;
  _levelList = levelList;
  Refresh();
  GetNode().Get<engine::Toggle>().onValueChanged.Replace(
      this, [this, hardArea = engine::Ref<LevelHardArea>(levelHardArea)](bool isOn) {
        GetNode().Get("Check").SetActive(isOn);
        // Switching off just hides the mark; the sound and the handover belong to the card that
        // comes on.
        if (!isOn) return;
        _sound.Play();
        hardArea->Init(*this, *_level);
      });
}

void LevelCheck::Refresh() {
  const Node& card = GetNode();
  card.Get<Image>().sprite = MenuArt::Option(_level->Thumb);
  card.Get<Image>("Disable").sprite = MenuArt::Option(_level->Thumb + "_1");
  card.Get<engine::Text>("Name").SetText(_level->Name);
  UpdatePassAndXing(*_level);

  // The second part of Unlock is the map to pass, asked for at the first difficulty: if it is 4,
  // this card opens once map 4 is passed at difficulty 1. An empty Unlock leaves the card open.
  const int previousMap = Extend::SplitAttribute(_level->Unlock).second;
  Disable(!_level->Unlock.empty() && !DataBase::GetLevelIsPass(previousMap, 1));
}

void LevelCheck::UpdatePassAndXing(const PlanTable::Level& level) {
  GetNode().Get("Pass").SetActive(DataBase::GetLevelIsPass(level.LevelId, level.Kind));
  ShowStars(GetNode().Get("XingBase"), level.Kind);
}

void LevelCheck::Disable(bool isDisable) {
  const Node& card = GetNode();
  card.Get<engine::Toggle>().SetEnabled(!isDisable);
  card.Get("Disable").SetActive(isDisable);
  card.Get<engine::Text>("Name").color = isDisable ? kLockedNameColor : kOpenNameColor;
  // The skills hang under the "Disable" node, which is hidden on an open card, so they are listed
  // only when locking.
  if (isDisable) ListUnlockedSkills();
}

void LevelCheck::ShowStars(const Node& stars, int kind) {
  // Kind 2 enables images 1 and 2 and turns 3 off.
  for (int star = 1; star <= kStars; ++star) stars.Get<Image>(std::to_string(star)).SetEnabled(kind >= star);
}

void LevelCheck::ListUnlockedSkills() {
  Node& list = GetNode().Get("Disable/UnLockSkill");
  for (int index = 0; const PlanTable::SkillCategory* skill : SkillManager::GetUnlockSkill(_level->LevelId)) {
    index = UtilsExtend::ReloadViewListWithOldChild(list, index, [&](Node& entry) {
      entry.name = skill->Name;
      entry.Get<Image>("Icon").sprite = MenuArt::SkillIcon(skill->Name);
      Utils::Btn(this, entry, [this, skill] { _levelList->OpenSkillDetail(*skill); });
    });
  }
}
