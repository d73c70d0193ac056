#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "gamedata/tables/world_rows.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class PlayerInfo;

// The heads-up display: grade and experience, loot, the bar of weapons and books, the super skills and the pause
// button. Template fields: "waitingHint", the node that tells the player to touch the stick.
class RunHud final : public engine::Component {
 public:
  engine::Signal<> onPause;

  // Offers the level's super skills, each starting its first charge.
  void InitSuperSkill(const PlanTable::Level& level, PlayerInfo& hero);

  void UpdateExpAndLevel(int uploadExp);
  void UpdateGoldAndDiamond(int gold, int diamonds);

  // Weapons fill the slots from "1" and books those from "6", each in the order of gaining.
  void UpdateSkillList(const PlayerInfo& hero);

  // The face of the pause button, and the hint.
  void ShowPaused(bool isPaused);
  void ShowWaiting(bool isWaiting);

  void Expose(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Text> _expText;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Slider> _expSlider;
  engine::Ref<engine::Text> _goldNumberText;
  engine::Ref<engine::Text> _diamondNumberText;
  engine::Ref<engine::Image> _pauseImg;
  engine::Ref<engine::Node> _waitingHint;
};
