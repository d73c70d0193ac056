/*
 * Shows how a run ended, on one of two pages. TurnTo picks the page, and its active flag is also
 * what IsFailure reads, so no separate result is stored. A success lists the totals and a row for
 * each weapon; a failure shows the revives left and offers a video while there are some. The
 * buttons answer through onClose and onRevive.
 */
#include "battle/run/result_screen.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "battle/hero/player_info.h"
#include "battle/run_sprites.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/utils/nodes.h"
#include "foundation/utils/ui.h"
#include "gamedata/global_config.h"
#include "shell/ui/extend.h"
#include "shell/ui/ui_manager.h"

using engine::Node;
using engine::Text;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr float kSpentAlpha = 0.45f;

// Kept oddity: the grade that it reports is one below the hero's.
void FillSummary(const Node& summary, const PlayerInfo& hero, int gold, int diamonds) {
  const int seconds = GlobalConfig::TimeCountInt;
  const auto write = [&](std::string_view line, const std::string& text) {
    summary.Get(line).Get<Text>("Info").SetText(text);
  };
  // 125 seconds are written as 2 minutes and 5 seconds.
  write("Time", fmt::format("     存活时间：  {}分{}秒", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
  write("Gold", fmt::format("     获得金币：  {}", gold));
  write("Diamond", fmt::format("     获得强化石：  {}", diamonds));
  write("Goods", "     获得道具  ");
  write("Harm", fmt::format("     总伤害：  {:.0f}", hero.GetSumAtk()));
  write("Grade", fmt::format("     到达等级： {}", GlobalConfig::Grade - 1));
  write("Enemy", fmt::format("     击杀敌人：  {}", hero.Attribute.EnemyDeathCount));
}

void FillWeaponRow(const Node& row, const PlayerInfo& hero, const PlanTable::SkillDetail& weapon) {
  const float damage = hero.GetSkillCountAtk(weapon.CategoryId);
  // Seconds since the weapon was gained. Every weapon listed needs its entry in SkillGetTime, as
  // at() throws without one.
  const int held = GlobalConfig::TimeCountInt - hero.SkillGetTime().at(weapon.CategoryId);
  row.Get<engine::Image>("Icon").sprite = RunSprites::Skill(weapon.Name);
  row.Get<Text>("1").SetText(weapon.Name);
  row.Get<Text>("2").SetText(std::to_string(weapon.Level));
  row.Get<Text>("3").SetText(ResultScreen::FormatNumber(damage));
  row.Get<Text>("4").SetText(fmt::format("{:02}:{:02}", held / kSecondsPerMinute, held % kSecondsPerMinute));
  // Damage per second. A weapon gained within the last second has held 0, which is raised to 1 to
  // avoid dividing by zero.
  row.Get<Text>("5").SetText(ResultScreen::FormatNumber(damage / std::max(held, 1)));
}

}  // namespace

void ResultScreen::ShowSuccess(const PlayerInfo& hero, int gold, int diamonds) {
  const Node& page = TurnTo(true);
  FillSummary(page.Get("SurvivalStatus/Content"), hero, gold, diamonds);
  int index = 0;
  for (const auto& owned : hero.SkillDic()) {
    index = UtilsExtend::ReloadViewListWithOldChild(page.Get("Skill/Content"), index,
                                                    [&](Node& row) { FillWeaponRow(row, hero, *owned.second); });
  }
}

void ResultScreen::ShowFailure() {
  const int most = GlobalConfig::Level->MaxResurgenceCount;
  // With a maximum of 3 and one revive used, the button reads (2/3).
  const int left = most - GlobalConfig::ResurgenceCount;
  Node& revive = TurnTo(false).Get("AdResurgenceBtn");
  revive.Get<Text>("Count").SetText(fmt::format("({}/{})", left, most));
  revive.Get<engine::CanvasGroup>().alpha = left > 0 ? 1 : kSpentAlpha;

  const auto reward = [this] { onRevive.Emit(); };
  const auto watchAd = [this, reward] { UIManager::GetInstance().GetAd(this, reward, "复活"); };
  // The handler depends on the revives left, so it is chosen here and not in OnCreate; at none
  // left it is an empty function.
  Extend::Btn(this, revive, left > 0 ? watchAd : std::function<void()>());
}

std::string ResultScreen::FormatNumber(float value) {
  constexpr float kThousand = 1000;
  constexpr int kGroupDigits = 3;
  // Exactly 1000 is not large yet and becomes 1,000.0 without the k.
  const bool isLarge = value > kThousand;
  // Rounding to whole tenths first lets a carry reach the integer part: 999.96 gives 10000 tenths,
  // so 1,000.0. For 1234567 it is 12346 tenths of a thousand, so 1,234.6k.
  const long long tenths = std::llround((isLarge ? value / kThousand : value) * 10.0);
  std::string whole = std::to_string(tenths / 10);
  // Goes from right to left, so that a separator does not shift the places still to come.
  for (int at = static_cast<int>(whole.size()) - kGroupDigits; at > 0; at -= kGroupDigits) whole.insert(at, 1, ',');
  return fmt::format("{}.{}{}", whole, tenths % 10, isLarge ? "k" : "");
}

void ResultScreen::OnCreate() {
  const Node& node = GetNode();
  // The empty handler makes a click on the mask do nothing here.
  UtilsExtend::OnEvent(this, node.Get("mask"), engine::PointerEventType::Click, [](const auto&) {});
  Extend::Btn(this, node.Get("Success/Submit/Text"), [this] { onClose.Emit(); });
  Extend::Btn(this, node.Get("Fail/RestartBtn"), [this] { onClose.Emit(); });
}

// Keeps exactly one page active and returns it for filling.
Node& ResultScreen::TurnTo(bool isPass) const {
  Node& success = GetNode().Get("Success");
  Node& failure = GetNode().Get("Fail");
  success.SetActive(isPass);
  failure.SetActive(!isPass);
  return isPass ? success : failure;
}
