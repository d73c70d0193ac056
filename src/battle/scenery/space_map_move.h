#pragma once

#include <array>

#include "battle/scenery/tiles.h"
#include "engine/scene/component.h"

// The endless ground: its children "1" to "9" are a grid of tiles, row by row from the top, that keeps around the hero.
// The grid rests while the hero is up to one tile to the right of and above the centre tile's position, so the tiles
// must be large enough for half of one to reach past the edge of the widest screen.
class SpaceMapMove final : public engine::Component {
 public:
  // Wraps one column or, failing that, one row.
  void Move();

  engine::Vec2 Offset{0, 0};  // Where the hero is in the world.

 private:
  void OnCreate() override;
  void WrapColumns(void (*wrap)(Tiles::Line&, engine::Vec2));

  float _width = 0;  // Between neighbours, in world units.
  float _height = 0;
  std::array<Tiles::Line, 3> _rows;
};
