#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

// The way along which a slider or a scrollbar runs, in fractions from 0 at its start to 1 at its end. A part that moves
// on the track has its parent's rectangle to move in.
struct Track {
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  static constexpr const char* kDirectionNames = "LeftToRight RightToLeft BottomToTop TopToBottom";

  // Where on the part's track a screen position lies; beyond the ends it is below 0 or above 1.
  float FractionAt(const Node& part, Vec2 screenPosition) const;

  // Anchors the part to this stretch of the track.
  void Place(Node& part, float from, float to) const;

  Direction direction = Direction::LeftToRight;

 private:
  int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool IsReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
};

}  // namespace engine
