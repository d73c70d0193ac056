#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

// Endless scenery is made of lines of three tiles, of which the one that is left behind jumps to the other end.
namespace Tiles {

using Line = std::array<engine::Ref<engine::Node>, 3>;

// Moves a tile by a distance in the world.
void Shift(engine::Node& tile, engine::Vec2 distance);

// `step` leads from one tile of the line to the next. Forward puts the first tile behind the last, Back the last one
// ahead of the first; the line stays in order.
void WrapForward(Line& line, engine::Vec2 step);
void WrapBack(Line& line, engine::Vec2 step);

// Shows a sprite of the maps' atlas on every child of the node.
void Paint(const engine::Node& tiles, std::string_view spriteName);

}  // namespace Tiles
