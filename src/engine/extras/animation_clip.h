#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A function to call by name at a moment of an animation.
struct AnimationEvent {
  float seconds = 0;
  std::string functionName;

  friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

// The timeline of an animation: its length and its events.
struct AnimationClip final : Object {
  float seconds = 0;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
