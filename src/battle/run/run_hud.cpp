/*
 * Draws the figures of a running battle. Callers push loot, weapons and pause state in, while
 * grade and experience are read from GlobalConfig at each update, so those must be set before
 * UpdateExpAndLevel is called. OnCreate finds the widgets by path and has to run before the first
 * update; the waiting hint comes from the template instead.
 */
#include "battle/run/run_hud.h"

#include <fmt/core.h>

#include "battle/hero/player_info.h"
#include "battle/run/super_skill.h"
#include "battle/run_sprites.h"
#include "battle/weapons/skill_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/slider.h"
#include "foundation/utils/nodes.h"
#include "gamedata/global_config.h"
#include "gamedata/tables/config_manager.h"
#include "shell/ui/extend.h"
#include "shell/widgets/rect_transform_extensions.h"

using engine::Image;
using engine::Node;
using engine::Text;

namespace {

constexpr int kFirstWeaponSlot = 1;
// Leaves slots 1 to 5 to the weapons. FillSlots does not stop at this border itself; it relies on
// the upgrade draw, which offers no sixth weapon.
constexpr int kFirstBookSlot = 6;
constexpr int kGradeWidthPerLevel = 7;

template <class Owned, class IconOf>
void FillSlots(const Node& bar, int number, const Owned& owned, IconOf iconOf) {
  for (const auto& [category, row] : owned) {
    const Node* content = bar.Find(fmt::format("{}/Content", number++));
    // The bar has run out of slots, so the remaining items are not shown.
    if (!content) return;
    content->Get<engine::CanvasGroup>().alpha = 1;
    content->Get<Image>().sprite = iconOf(row->Name);
    // The width stands for the level: level 3 is 21 wide.
    RectTransformExtensions::SetWidth(content->Get("Grade/item").GetRect(), row->Level * kGradeWidthPerLevel);
  }
}

}  // namespace

void RunHud::InitSuperSkill(const PlanTable::Level& level, PlayerInfo& hero) {
  Node& bar = GetNode().Get("SuperSkill");
  int index = 0;
  for (const int id : SkillManager::GetSkillCategoryIds(level.LevelId, SkillManager::kSuperSkillLevel, level.Kind)) {
    const auto& skill = *PlanTable::ConfigManager::GetConfigById<PlanTable::SkillCategory>(id);
    // The returned index leads to the next skill's entry, so each skill initialises its own.
    index = UtilsExtend::ReloadViewListWithOldChild(bar, index, [&](Node& entry) {
      entry.Get<Image>().sprite = RunSprites::Skill(skill.Looks);
      entry.Get<SuperSkill>().Init(skill, hero);
    });
  }
}

void RunHud::UpdateExpAndLevel(int uploadExp) {
  const std::int64_t exp = GlobalConfig::Exp;
  // Multiplies before dividing, as whole numbers would otherwise give 0 below a full grade. 45 of
  // 120 is 4500 / 120, cut to 37. Without experience, or with a need of 0 as InitGame passes, it
  // is 0.
  const std::int64_t percent = exp > 0 && uploadExp != 0 ? exp * 100 / uploadExp : 0;
  _expSlider->SetValue(percent);
  _expText->SetText(fmt::format("{}%", percent));
  _levelText->SetText(fmt::format("等级{}", GlobalConfig::Grade));
}

void RunHud::UpdateGoldAndDiamond(int gold, int diamonds) {
  _goldNumberText->SetText(std::to_string(gold));
  _diamondNumberText->SetText(std::to_string(diamonds));
}

void RunHud::UpdateSkillList(const PlayerInfo& hero) {
  const Node& bar = GetNode().Get("GoodsRoot");
  FillSlots(bar, kFirstWeaponSlot, hero.SkillDic(), RunSprites::Skill);
  FillSlots(bar, kFirstBookSlot, hero.MagicBookDic(), RunSprites::Book);
}

// The icon shows what a click would bring, so a paused battle has the one for continuing. The run
// passes StandsStill here, which is also true during a choice, a result or a popup window.
void RunHud::ShowPaused(bool isPaused) { _pauseImg->sprite = RunSprites::Combat(isPaused ? "continue" : "pause"); }

void RunHud::ShowWaiting(bool isWaiting) { _waitingHint->SetActive(isWaiting); }

void RunHud::Expose(engine::Fields& fields) { fields("waitingHint", _waitingHint); }

void RunHud::OnCreate() {
  const Node& node = GetNode();
  _expText = node.Get<Text>("Exp");
  _levelText = node.Get<Text>("Level");
  _expSlider = node.Get<engine::Slider>("ExpSlider");
  _goldNumberText = node.Get<Text>("Gold/Number");
  _diamondNumberText = node.Get<Text>("Diamond/Number");
  _pauseImg = node.Get<Image>("Pause");
  // The click is merely reported; whether it pauses or resumes is decided by the receiver.
  Extend::Btn(this, _pauseImg->GetNode(), [this] { onPause.Emit(); });
}
