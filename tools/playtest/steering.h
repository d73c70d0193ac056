#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

// Where the bot walks: it looks a second ahead in each direction, and weighs the harm on the way against keeping its
// prey within its weapons' reach and against the loot. Places are in screen units from the hero, speeds per second.
namespace playtest {

// What the bot sees round the hero.
struct Surroundings {
  // Something that hurts. It touches the hero at `reach`, and takes the share `harm` of the health that is left.
  struct Threat {
    engine::Vec2 place{0, 0};
    float reach = 0;
    float harm = 0;
  };
  struct Chaser : Threat {
    float speed = 0;
  };
  struct Flight {
    engine::Vec2 velocity{0, 0};
    float turn = 0;  // Degrees a second, counter-clockwise.
  };
  struct Shot : Threat, Flight {};

  float heroSpeed = 0;
  std::vector<Chaser> chasers;
  std::vector<Shot> shots;
  std::optional<Chaser> prey;  // The boss, or else the nearest monster.
  std::optional<engine::Vec2> loot;
  bool shootsAlongItsWay = false;  // It has a weapon that fires ahead or behind.
};

// A unit vector, or zero to stand still. Of two ways that are about as good, the one nearer to `heading` wins.
engine::Vec2 Steer(const Surroundings& around, engine::Vec2 heading);

}  // namespace playtest
