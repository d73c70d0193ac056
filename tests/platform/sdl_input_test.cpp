/*
 * Feeds SDL a mouse press, a touch echo of it and a finger press, and checks that SdlInput reports
 * just two presses, both in screen units with y pointing up.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "support/engine_test.h"

namespace platform {
namespace {

using engine::PointerInput;
using SdlInputTest = test::EngineTest;

TEST_F(SdlInputTest, ReportsScreenPositionsAndEachPressOnce) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 640, 360, 0);
  SdlInput input;
  std::vector<engine::InputEvent> events;
  // Creating the window can queue events of its own, which must not count below.
  input.Poll(events);
  events.clear();

  SDL_Event mouse{.button = {}};
  mouse.button.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.windowID = SDL_GetWindowID(window);
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 160;
  mouse.button.y = 90;
  SDL_Event echo = mouse;
  // SDL gives this id to mouse events that it makes from touches; reporting them too would count
  // one press twice.
  echo.button.which = SDL_TOUCH_MOUSEID;
  SDL_Event finger{.tfinger = {}};
  finger.tfinger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = -1;
  finger.tfinger.x = finger.tfinger.y = 0.25f;
  for (SDL_Event event : {mouse, echo, finger}) SDL_PushEvent(&event);
  input.Poll(events);
  SDL_DestroyWindow(window);
  SDL_Quit();

  ASSERT_EQ(events.size(), 2u);
  // Both presses lie a quarter across and a quarter down: 1280 / 4 = 320, and 720 - 720 / 4 = 540.
  for (const auto& event : events) EXPECT_EQ(std::get<PointerInput>(event).position, engine::Vec2(320, 540));
  EXPECT_EQ(std::get<PointerInput>(events[0]).pointer, engine::kMousePointer);
  EXPECT_NE(std::get<PointerInput>(events[1]).pointer, engine::kMousePointer);
}

}  // namespace
}  // namespace platform
