#pragma once

#include "battle/run/run_panel.h"
#include "gamedata/player_attribute.h"

// The hero's attributes, as they are shown beside a choice and a result.
class RunAttributes final : public RunPanel {
 public:
  void Fill(const PlayerAttribute& attribute);
};
