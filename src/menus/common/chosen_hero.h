#pragma once

#include "engine/scene/component.h"

// A figure of the hero whose child "Weapon" is that of the role chosen to fight, whenever the figure is shown.
class ChosenHero final : public engine::Component {
 private:
  void OnEnable() override;
};
