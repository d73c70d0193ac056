#pragma once

#include "engine/draw/draw_list.h"
#include "engine/ui/canvas_walk.h"

namespace engine {

// Makes each frame's picture of the sprites and the canvases, whether or not there is a display to show it.
class Renderer {
 public:
  // The loop's share. The first fits the screen and its canvases to the display, ahead of input and layout.
  void BeginFrame();
  void DrawFrame();

  const DrawList& LastFrame() const { return _list; }

 private:
  DrawList _list;
  CanvasWalk _canvases;
};

}  // namespace engine
