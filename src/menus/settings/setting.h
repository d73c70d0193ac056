#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ServiceData {
struct ResGiftCodeReward;
}

// The settings panel: the two volumes, a daily gift for an ad, gift codes, and the way out of the game.
class Setting final : public engine::Component {
 public:
  // Grants the rewards of a gift code and lists them in one message. What it does not understand is skipped. A gift
  // lands whole or not at all: where a piece of it cannot be made, this throws engine::EntropyError, having granted
  // nothing.
  static void AddItem(const ServiceData::ResGiftCodeReward& res);

 private:
  void OnCreate() override;

  void BindVolumes();

  // False keeps the input box open.
  bool Redeem(const std::string& code);
};
