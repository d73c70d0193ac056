#pragma once

#include <unordered_map>

#include "engine/scene/node.h"
#include "playtest/steering.h"

namespace playtest {

// Tells how the monsters' shots fly, as an eye would: from where each was at the last two looks. A shot that is seen
// for the first time seems to stand still.
class ShotTracker {
 public:
  // A look is this call, and then Follow for each shot. Places are in the world, in screen units.
  void BeginLook(double nowSeconds);
  Surroundings::Flight Follow(const engine::Node& shot, engine::Vec2 place);

 private:
  struct Sighting {
    engine::Vec2 place;
    engine::Vec2 velocity;
  };
  using Sightings = std::unordered_map<const engine::Node*, Sighting>;

  Sightings _thisLook;
  Sightings _lastLook;
  double _lookSeconds = 0;
  float _secondsBetween = 0;
};

}  // namespace playtest
