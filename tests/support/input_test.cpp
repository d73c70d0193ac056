/*
 * Turns points measured from the screen's centre into pointer events, pushes them into the
 * engine's input and runs frames so that the scene answers. All but the press of a Tap go through
 * Send, one frame an event.
 */
#include "support/input_test.h"

#include "engine/draw/screen.h"
#include "engine/input/pointers.h"

namespace test {
namespace {

using engine::Vec2;
using Action = engine::PointerInput::Action;

engine::PointerInput At(Action action, Vec2 point, int pointer) {
  // On a screen from (0, 0) to (800, 600), the point (10, 0) becomes (410, 300).
  return {action, engine::Screen::Bounds().Center() + point, pointer};
}

}  // namespace

InputTest::InputTest() : canvas(Build(R"({"name": "Canvas", "Canvas": {"mode": "Screen"}})")) {
  Build(R"({"name": "Camera", "position": [0, 0, -10], "Camera": {}})");
}

engine::Node& InputTest::Show(std::string_view json) {
  engine::Node& node = Build(json, &canvas);
  RunFor(engine::Pointers::kSettleSeconds);
  return node;
}

void InputTest::Send(const engine::InputEvent& event) {
  engine::TheInput().Push(event);
  RunFrames();
}

void InputTest::Press(Vec2 point, int pointer) { Send(At(Action::Press, point, pointer)); }
void InputTest::MoveTo(Vec2 point, int pointer) { Send(At(Action::Move, point, pointer)); }
void InputTest::Release(Vec2 point, int pointer) { Send(At(Action::Release, point, pointer)); }

void InputTest::Tap(Vec2 point) {
  // Pushed directly, since Send would run a frame between press and release.
  engine::TheInput().Push(At(Action::Press, point, engine::kMousePointer));
  Release(point);
}

void InputTest::Pull(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1, as Press has already been at `from`. Four frames from 0 to 100 stop at 25, 50, 75
  // and 100.
  for (int i = 1; i <= frames; ++i) MoveTo(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

}  // namespace test
