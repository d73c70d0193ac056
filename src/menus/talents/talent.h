#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gamedata/tables/hero_rows.h"

// The talent panel: a cell for each of the hero's lasting bonuses, and the selected one's next level, to be had for
// gold or, three times a day, for an ad.
class Talent final : public engine::Component {
 public:
  // Builds the cells and selects the first.
  void InitTalentList();

  // Shows the selected talent's level, bonuses and cost.
  void RefreshInfo();

  // Raises the selected talent for nothing, unless it is at its top level.
  void Upgrade();

  // The bonus of a talent at one level; empty for null.
  static std::string ToStr(const PlanTable::TalentDetail* talent);

 private:
  void OnCreate() override;

  void FillCell(engine::Node& cell, const PlanTable::TalentCategory& category);
  void UpgradeForGold();
  void UpgradeForAd();
  int Level() const;
  const PlanTable::TalentDetail* NextDetail() const;

  const PlanTable::TalentCategory* _thisTalentCategory = nullptr;
  engine::Ref<engine::Node> _thisCell;
};
