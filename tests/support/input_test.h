#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace test {

// A screen canvas, and a player who works it through injected events. Points are measured from the screen's centre, as
// the positions of the canvas's children are. Each action runs a frame.
class InputTest : public EngineTest {
 protected:
  InputTest();

  // Builds a template on the canvas and lets it start and settle.
  engine::Node& Show(std::string_view json);

  void Send(const engine::InputEvent& event);
  void Press(engine::Vec2 point, int pointer = engine::kMousePointer);
  void MoveTo(engine::Vec2 point, int pointer = engine::kMousePointer);
  void Release(engine::Vec2 point, int pointer = engine::kMousePointer);

  // A press and its release within one frame.
  void Tap(engine::Vec2 point);

  // Presses, moves evenly over so many frames, and keeps holding.
  void Pull(engine::Vec2 from, engine::Vec2 to, int frames = 10);

  engine::Node& canvas;
};

}  // namespace test
