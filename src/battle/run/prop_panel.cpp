/*
 * Lets the player spend props during a run. A click passes the limit of the run, then the stock in
 * the save, and leads to Use or, with no stock, to OfferAd. The effects are left where others read
 * them: in the coefficients of GlobalConfig, in the flag that TakeDoubleUpgrade hands over, or in
 * newly drawn options. UpdatePropNumber redraws counts and glow after each change.
 */
#include "battle/run/prop_panel.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "battle/arena.h"
#include "battle/run/upgrade_choice.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "gamedata/save/data_base.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

namespace {

constexpr std::string_view kDoubleExp = "1";
constexpr std::string_view kDoubleUpgrade = "2";
constexpr std::string_view kDoubleResources = "3";
constexpr std::string_view kReroll = "4";

// At a tick of 100 ms this takes 600 ticks outside a pause.
constexpr std::chrono::milliseconds kDoubling{60'000};
constexpr std::chrono::milliseconds kTick{100};

}  // namespace

std::string_view PropPanel::NameOf(std::string_view key) {
  if (key == kDoubleExp) return "快速升级";
  if (key == kDoubleUpgrade) return "加倍强化";
  if (key == kDoubleResources) return "资源翻倍";
  return key == kReroll ? "刷新选项" : "";
}

// Reads and disarms in one step, then redraws so that the glow goes out.
bool PropPanel::TakeDoubleUpgrade() {
  const bool wasArmed = std::exchange(_isDoubleWeaponUpload, false);
  UpdatePropNumber();
  return wasArmed;
}

void PropPanel::Expose(engine::Fields& fields) { fields("choice", _choice); }

void PropPanel::OnCreate() {
  for (engine::Node& prop : GetNode().Get("Prop").Children()) {
    prop.Get<engine::Text>("Name").SetText(NameOf(prop.name));
    // Each handler holds its own copy of the node's name, which is the key of the prop.
    Extend::Btn(this, prop, [this, key = prop.name] { OnClickProp(key); });
  }
  UpdatePropNumber();
}

void PropPanel::OnClickProp(const std::string& key) {
  const Allowance* allowance = AllowanceOf(key);
  // Tested before the stock, so that no video is offered for a prop that the run no longer allows.
  // A null allowance means no limit.
  if (allowance && allowance->left <= 0) return ExtentOfTips::Fly("本局次数已用完!");
  DataBase::GetRoleData().GetPropNumber(key) > 0 ? Use(key) : OfferAd(key);
  UpdatePropNumber();
}

void PropPanel::OfferAd(const std::string& key) {
  // The reward adds one to the stock without using it; that takes another click. It arrives after
  // OnClickProp has redrawn, hence the redraw of its own.
  const auto reward = [this, key] {
    DataBase::GetRoleData().AddProp(key, 1);
    UpdatePropNumber();
  };
  ExtentOfTips::Confirm(this, fmt::format("观看广告获得 {}*1", NameOf(key)),
                        [this, reward] { UIManager::GetInstance().GetAd(this, reward, "获取道具"); });
}

void PropPanel::Use(const std::string& key) {
  DataBase::RoleData& save = DataBase::GetRoleData();
  // In each branch UseProp comes last, so the stock is touched only when the effect can start.
  // While the coefficient is already 2, a click costs neither stock nor allowance.
  if (key == kDoubleExp && GlobalConfig::ExpCoefficient == 1 && save.UseProp(key)) {
    --_expProp.left;
    DoubleForAMinute(GlobalConfig::ExpCoefficient);
  } else if (key == kDoubleUpgrade && !_isDoubleWeaponUpload && save.UseProp(key)) {
    --_upgradeProp.left;
    _isDoubleWeaponUpload = true;
  } else if (key == kDoubleResources && GlobalConfig::ResourceCoefficient == 1 && save.UseProp(key)) {
    DoubleForAMinute(GlobalConfig::ResourceCoefficient);
  } else if (key == kReroll && _choice->IsShown() && save.UseProp(key)) {
    _choice->Reroll();
  }
}

// Only the time counts in which the run is live.
void PropPanel::DoubleForAMinute(int& coefficient) {
  coefficient = 2;
  // The task outlives this call, so the coefficient must be a variable that lives on, as those of
  // GlobalConfig do. The remaining time is kept inside the lambda, which is why it is mutable.
  Arena::AddRunTask(this, kTick, [this, &coefficient, left = kDoubling](auto task) mutable {
    if (!GlobalConfig::IsPause) left -= kTick;
    if (left > std::chrono::milliseconds::zero()) return;
    // Back to 1, the value that Use requires before the prop can be spent again.
    coefficient = 1;
    task.Cancel();
    UpdatePropNumber();
  });
}

// A prop that is at work glows.
void PropPanel::UpdatePropNumber() {
  for (const engine::Node& prop : GetNode().Get("Prop").Children()) {
    const std::string& key = prop.name;
    const Allowance* allowance = AllowanceOf(key);
    // After one of two uses this reads (1/2); a prop without a limit shows nothing here.
    const std::string uses = allowance ? fmt::format("({}/{})", allowance->left, allowance->most) : "";
    prop.Get<engine::Text>("Number").SetText(
        fmt::format("数量：{}   {}", DataBase::GetRoleData().GetPropNumber(key), uses));
    prop.Get("Glow").SetActive((key == kDoubleExp && GlobalConfig::ExpCoefficient > 1) ||
                               (key == kDoubleUpgrade && _isDoubleWeaponUpload) ||
                               (key == kDoubleResources && GlobalConfig::ResourceCoefficient > 1));
  }
}

PropPanel::Allowance* PropPanel::AllowanceOf(std::string_view key) {
  if (key == kDoubleExp) return &_expProp;
  return key == kDoubleUpgrade ? &_upgradeProp : nullptr;
}
