/*
 * Converts screen positions to fractions of a track and fractions to anchors, along the one axis
 * that the direction picks.
 */
#include "engine/widgets/track.h"

#include "engine/ui/hit_test.h"

namespace engine {

float Track::FractionAt(const Node& part, Vec2 screenPosition) const {
  Node& area = *part.Parent();
  const Rect& bounds = area.GetRect().Bounds();
  const float length = bounds.Size()[Axis()];
  if (length <= 0) return 0;
  const float fraction = (ScreenToLocal(area, screenPosition) - bounds.min)[Axis()] / length;
  return IsReversed() ? 1 - fraction : fraction;
}

void Track::Place(Node& part, float from, float to) const {
  RectTransform& rect = part.GetRect();
  Vec2 min = rect.AnchorMin();
  Vec2 max = rect.AnchorMax();
  // Reversed, the ends change places as well, so that min stays below max: 0 to 0.3 becomes 0.7 to
  // 1.
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  rect.SetAnchors(min, max);
}

}  // namespace engine
