#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace engine {

// Time as the frame loop sees it. The loop writes everything but the scale.
struct FrameTime {
  std::int64_t frame = 0;    // The number of the current frame, from 1.
  float delta = 0;           // Game seconds that this frame covers: capped, then scaled.
  double seconds = 0;        // Game seconds since the start.
  double sceneLoadedAt = 0;  // Game seconds at which the current scene was loaded.
  float scale = 1;           // Game seconds per real second.

  double SinceSceneLoad() const { return seconds - sceneLoadedAt; }
};

inline FrameTime& Time() { return Service<FrameTime>(); }

// Real seconds since the start, read now.
inline double RealSeconds() { return Service<Clock>().RealSeconds(); }

}  // namespace engine
