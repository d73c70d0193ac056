#include "battle/scenery/tiles.h"

#include <algorithm>

#include "battle/run_sprites.h"
#include "engine/draw/sprite_renderer.h"

namespace Tiles {

// Going through the world and back would round each tile differently, and open seams in time.
void Shift(engine::Node& tile, engine::Vec2 distance) {
  tile.SetLocalPosition(tile.LocalPosition() + engine::Vec3(distance / engine::Vec2(tile.Parent()->Scale()), 0));
}

void WrapForward(Line& line, engine::Vec2 step) {
  Shift(*line.front(), step * static_cast<float>(line.size()));
  std::ranges::rotate(line, line.begin() + 1);
}

void WrapBack(Line& line, engine::Vec2 step) {
  Shift(*line.back(), -step * static_cast<float>(line.size()));
  std::ranges::rotate(line, line.end() - 1);
}

void Paint(const engine::Node& tiles, std::string_view spriteName) {
  const auto sprite = RunSprites::Map(spriteName);
  for (engine::Node& tile : tiles.Children()) tile.Get<engine::SpriteRenderer>().sprite = sprite;
}

}  // namespace Tiles
