#pragma once

#include <string>

#include "battle/run/run_panel.h"
#include "engine/core/signal.h"

class PlayerInfo;

// The end of a run: the summary of a success, or a failure with the offer to revive for a video.
class ResultScreen final : public RunPanel {
 public:
  engine::Signal<> onClose;
  engine::Signal<> onRevive;  // The video has been watched.

  void ShowSuccess(const PlayerInfo& hero, int gold, int diamonds);
  void ShowFailure();
  bool IsFailure() const { return GetNode().Get("Fail").IsActiveSelf(); }

  // One decimal and group separators; above 1000, in thousands with a "k".
  static std::string FormatNumber(float value);

 private:
  void OnCreate() override;
  engine::Node& TurnTo(bool isPass) const;
};
