/*
 * Renders a picture's SVG text with librsvg into a bitmap through a cairo canvas. The layout size
 * times the scale, in whole pixels, gives the bitmap's size, and a failure on the way becomes a
 * SourceError that names the picture's file.
 */
#include "drawing/bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

#include "drawing/canvas.h"
#include "drawing/source_error.h"

namespace pack {
namespace {

// Takes over the error, which may be null, and frees it once its message has been passed on.
[[noreturn]] void Fail(const Picture& picture, GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw SourceError(picture.file, error ? error->message : "cannot be rendered");
}

}  // namespace

// Rounds to the nearest, but to no less than one: 0.2 gives 1, and 12.5 gives 13.
int PixelLength(float length, float scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

Bitmap Render(const Picture& picture, float scale) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
      g_object_unref);
  if (!document) Fail(picture, error);

  Bitmap bitmap{PixelLength(picture.width, scale), PixelLength(picture.height, scale)};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  {
    // The block ends the canvas, and with it cairo's use of the pixels, before the bitmap is
    // returned.
    const Canvas canvas(bitmap);
    // The picture fills whole pixels exactly, or a tile would have a faint edge.
    cairo_scale(canvas, bitmap.width / double{picture.width}, bitmap.height / double{picture.height});
    const RsvgRectangle viewport{0, 0, picture.width, picture.height};
    if (!rsvg_handle_render_document(document.get(), canvas, &viewport, &error)) Fail(picture, error);
  }
  return bitmap;
}

}  // namespace pack
