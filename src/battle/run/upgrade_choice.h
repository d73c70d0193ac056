#pragma once

#include <vector>

#include "battle/run/option_draw.h"
#include "battle/run/run_panel.h"
#include "engine/core/signal.h"

class PlayerInfo;

// The cards of a level-up choice: the children of "Select", each named by the key of the option that it shows. Three
// are open at first, and a video unlocks each further one for the rest of the run.
class UpgradeChoice final : public RunPanel {
 public:
  engine::Signal<const UpgradeOption&> onPick;

  // Draws the hero's options and lays them out; false when none is left.
  bool GenerateUploadSelect(const PlayerInfo& hero);

  // Draws again, for the same hero.
  void Reroll() { GenerateUploadSelect(*_playerInfo); }

  int uploadSelectCount = 3;

 private:
  void OnCreate() override;
  void Pick(std::size_t index) const;
  void UnlockForAVideo();

  engine::Ref<const PlayerInfo> _playerInfo;
  engine::Ref<engine::Node> _slots;
  std::vector<UpgradeOption> _options;
};
