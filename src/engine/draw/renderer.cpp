/*
 * Fits the screen and canvases at the start of a frame, then builds the draw list by merging two
 * ordered streams, sprites and canvas graphics. Without a display the list is still built, but not
 * presented.
 */
#include "engine/draw/renderer.h"

#include "engine/core/service.h"
#include "engine/draw/camera.h"
#include "engine/draw/display.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_cache.h"

namespace engine {

void Renderer::BeginFrame() {
  if (const Display* display = FindService<Display>()) Screen::Fit(display->PixelSize());
  Canvas::PlaceOnScreen();
}

void Renderer::DrawFrame() {
  Canvas::PlaceOnScreen();
  Service<GlyphCache>().Trim();
  const Camera* camera = Camera::FindMain();
  const View view = Camera::MainView();
  _list.Clear();
  _list.background = camera ? camera->background : kBlack;

  auto& sprites = Service<SpriteQueue>();
  sprites.Gather(view);
  for (const CanvasWalk::Entry& entry : _canvases.Gather(view, CanvasWalk::Purpose::Drawing)) {
    // Sprites of the same sorting are drawn first, and so lie behind the graphic.
    sprites.DrawUpTo(_list, entry.sorting);
    entry.graphic->Draw(_list, view.Place(entry.graphic->GetNode().ToWorld()), entry.clip, entry.alpha);
  }
  sprites.DrawUpTo(_list, std::nullopt);

  if (Display* display = FindService<Display>()) display->Present(_list);
  // Runs components' callbacks, so it waits until the picture is finished.
  sprites.ReportVisibility();
}

}  // namespace engine
