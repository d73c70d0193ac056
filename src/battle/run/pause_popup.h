#pragma once

#include "battle/run/run_panel.h"
#include "engine/core/signal.h"

class PlayerInfo;

// What a paused run shows: how far it has come, the hero's weapons, and the ways on.
class PausePopup final : public RunPanel {
 public:
  engine::Signal<> onContinue;
  engine::Signal<> onRestart;
  engine::Signal<> onQuit;

  void Fill(const PlayerInfo& hero, int waves, int lastBossWave);

 private:
  void OnCreate() override;
};
