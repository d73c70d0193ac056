/*
 * Maps a share of time to a share of the way, with one formula for each ease.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

float Eased(Ease ease, float time) {
  // Keeps both ends exact: InOutExpo's formula would give about 0.0005 at 0.
  if (time <= 0 || time >= 1) return time <= 0 ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::OutQuad:
      return time * (2 - time);
    case Ease::InOutSine:
      return (1 - std::cos(time * kPi)) / 2;
    case Ease::InOutExpo:
      return time < 0.5f ? std::exp2(20 * time - 10) / 2 : 1 - std::exp2(10 - 20 * time) / 2;
    case Ease::InFlash:
      return time * time;  // One flash that gathers speed.
  }
  return time;
}

}  // namespace engine
