/*
 * Keeps a grid of nine tiles around the hero by comparing the centre tile with Offset and sending
 * the row or column left behind to the far side. _rows is reordered with each wrap, so _rows[1][1]
 * remains the centre. A diagonal crossing takes two calls.
 */
#include "battle/scenery/space_map_move.h"

#include <string>

void SpaceMapMove::Move() {
  const engine::Vec2 away = engine::Vec2(_rows[1][1]->Position()) - Offset;
  if (away.x > 0) {
    for (Tiles::Line& row : _rows) Tiles::WrapBack(row, {_width, 0});
  } else if (away.x < -_width) {
    // With a width of 10, the hero at 12 and the centre at 0, the left column moves 30 to the
    // right and the centre is then at 10.
    for (Tiles::Line& row : _rows) Tiles::WrapForward(row, {_width, 0});
  } else if (away.y > 0) {
    WrapColumns(Tiles::WrapForward);
  } else if (away.y < -_height) {
    WrapColumns(Tiles::WrapBack);
  }
}

void SpaceMapMove::OnCreate() {
  for (int number = 1; Tiles::Line & row : _rows) {
    for (auto& tile : row) tile = GetNode().Get(std::to_string(number++));
  }
  _width = _rows[0][1]->Position().x - _rows[0][0]->Position().x;
  _height = _rows[0][0]->Position().y - _rows[1][0]->Position().y;
}

void SpaceMapMove::WrapColumns(void (*wrap)(Tiles::Line&, engine::Vec2)) {
  for (std::size_t x = 0; x < _rows[0].size(); ++x) {
    Tiles::Line column{_rows[0][x], _rows[1][x], _rows[2][x]};
    // Columns run from the top down, so the step to the next tile is negative and WrapForward
    // takes the top tile to the bottom.
    wrap(column, {0, -_height});
    // The column is a copy, so its new order has to be written back to the rows.
    for (std::size_t y = 0; y < _rows.size(); ++y) _rows[y][x] = column[y];
  }
}
