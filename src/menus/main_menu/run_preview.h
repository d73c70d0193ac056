#pragma once

#include "engine/scene/component.h"

// The start panel's picture of the next run: the chosen role, and the chosen level with its difficulty and its bosses.
class RunPreview final : public engine::Component {
 private:
  // It is filled late in the frame that shows it: a menu that comes back chooses its level after enabling its panels.
  void OnEnable() override { SetRunning(engine::FramePass::Late, true); }
  void LateUpdate(float seconds) override;
};
