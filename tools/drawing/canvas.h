/*
 * Ties a cairo surface and context to a bitmap's own pixels for the life of one object, which
 * converts to the context for cairo's calls.
 */
#pragma once

#include <cairo.h>

#include "drawing/bitmap.h"

namespace pack {

// A cairo context that draws straight into a bitmap, which must outlive it.
class Canvas {
 public:
  // The pixels must have their final size by now. Rows follow each other without padding, so the
  // stride is four bytes times the width.
  explicit Canvas(Bitmap& bitmap)
      : _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                     bitmap.width * static_cast<int>(sizeof(std::uint32_t)))),
        _context(cairo_create(_surface)) {}
  ~Canvas() {
    cairo_destroy(_context);
    // Finishing completes pending drawing and lets go of the pixels, even if someone still holds a
    // reference to the surface.
    cairo_surface_finish(_surface);
    cairo_surface_destroy(_surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  operator cairo_t*() const { return _context; }
  cairo_surface_t* Surface() const { return _surface; }

 private:
  // Declared first because the context is made from it.
  cairo_surface_t* _surface;
  cairo_t* _context;
};

}  // namespace pack
