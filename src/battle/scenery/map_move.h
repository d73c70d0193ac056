#pragma once

#include "battle/scenery/tiles.h"
#include "engine/scene/component.h"

// A parallax strip along an edge of the screen: its children "1" to "3" slide against the hero's steps and wrap. The
// middle one strays up to a whole tile from the hero, so half a tile must reach past the edge of the widest screen.
class MapMove final : public engine::Component {
 public:
  // Scrolls for one frame in which the stick points that way.
  void OnPlayerMove(engine::Vec2 direction);

  // Wraps by the middle tile's place on the screen instead. The run does not use it.
  void HorizontalMove();

  float speed = 0;   // World units a second.
  float Offset = 0;  // The hero's x in the world.

 private:
  void OnCreate() override;
  void WrapBeyond(float stray, float limit, float step);

  float _width = 0;  // Between neighbours, in world units.
  Tiles::Line _tiles;
};
