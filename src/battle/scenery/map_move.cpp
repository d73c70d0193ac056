/*
 * Scrolls a strip of three tiles against the hero's horizontal steps and moves an end tile across
 * when the middle one has strayed too far. The tiles are kept from left to right, so index 1 is
 * the middle one after each wrap too.
 */
#include "battle/scenery/map_move.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/camera.h"

void MapMove::OnPlayerMove(engine::Vec2 direction) {
  // A NaN added to a position would stay in it for good.
  if (std::isnan(direction.x)) return;
  const float step = direction.x * engine::Time().delta * speed;
  for (const auto& tile : _tiles) Tiles::Shift(*tile, {-step, 0});
  // With a width of 10, the hero at 0 and the tiles at 0.5, 10.5 and 20.5, the last one jumps to
  // -9.5 and the middle is then at 0.5.
  WrapBeyond(_tiles[1]->Position().x - Offset, _width, _width);
}

// Kept oddity: the width, measured in the world, is applied on the screen.
void MapMove::HorizontalMove() {
  constexpr float kScreenLimit = 500;
  const engine::Camera& camera = engine::Camera::Main();
  const float step = camera.ScreenToWorld({_width, 0, 0}).x - camera.ScreenToWorld({0, 0, 0}).x;
  WrapBeyond(camera.WorldToScreen(_tiles[1]->Position()).x, kScreenLimit, step);
}

void MapMove::OnCreate() {
  _tiles = {GetNode().Get("1"), GetNode().Get("2"), GetNode().Get("3")};
  _width = _tiles[1]->Position().x - _tiles[0]->Position().x;
}

void MapMove::WrapBeyond(float stray, float limit, float step) {
  if (stray > limit) {
    Tiles::WrapBack(_tiles, {step, 0});
  } else if (stray < -limit) {
    Tiles::WrapForward(_tiles, {step, 0});
  }
}
