/*
 * Renders each picture to a bitmap when it is added, and decides on positions only when the sheet
 * is written. The layout then fills rows from left to right, stores each cell's place in the cell
 * itself, and returns a bitmap of the right size. Painting reads those places back, so it has to
 * come after the layout. Background, pictures and labels go down in that order, each over the
 * last.
 */
#include "sheet/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "drawing/canvas.h"

namespace pack {
namespace {

// In pixels.
constexpr int kRowWidth = 1800;
constexpr int kGap = 10;
constexpr int kFontSize = 14;
constexpr int kLabelHeight = 20;
constexpr int kLabelOutline = 3;

void SelectFont(cairo_t* context) {
  cairo_select_font_face(context, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(context, kFontSize);
}

int TextWidth(cairo_t* context, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(context, text.c_str(), &extents);
  return static_cast<int>(extents.x_advance);
}

// The stroke is centred on the glyph edge, so the white fill must come second to cover its inner
// half. That leaves 1.5 of the 3 pixels as a dark rim.
void DrawLabel(cairo_t* context, const std::string& text, int x, int y) {
  cairo_move_to(context, x, y);
  cairo_text_path(context, text.c_str());
  cairo_set_source_rgb(context, 0, 0, 0);
  cairo_set_line_width(context, kLabelOutline);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(context);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_fill(context);
}

}  // namespace

void ContactSheet::SetBackground(const Picture& picture) { _background = Render(picture, _zoom); }

void ContactSheet::Add(const Drawing& drawing) {
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  const std::string name = drawing.name.substr(drawing.name.rfind('/') + 1);
  for (std::size_t index = 0; index < drawing.pictures.size(); ++index) {
    _cells.push_back({.bitmap = Render(drawing.pictures[index], _zoom),
                      .label = index == 0 ? name : std::to_string(index + 1),
                      .startsRow = index == 0 && (drawing.isFrameSet || _rowIsClosed)});
  }
  // Makes the next drawing start a row even if it is a single one, so that it does not join the
  // frames.
  _rowIsClosed = drawing.isFrameSet;
}

Bitmap ContactSheet::LayOut() {
  // Labels must be measured before the sheet's size is known, so a one-pixel bitmap provides the
  // context.
  Bitmap ruler{1, 1, {0}};
  const Canvas canvas(ruler);
  SelectFont(canvas);

  Bitmap sheet{.height = kGap};
  for (auto first = _cells.begin(); first != _cells.end();) {
    int x = kGap;
    int height = 0;
    auto cell = first;
    for (; cell != _cells.end(); ++cell) {
      const int width = std::max(cell->bitmap.width, TextWidth(canvas, cell->label));
      // The first cell is taken whatever its width, or the loop would never advance. With cells
      // 880 wide, two fit (10 + 880, then 900 + 880 = 1780) and the third starts a new row.
      if (cell != first && (cell->startsRow || x + width > kRowWidth)) break;
      cell->x = x;
      x += width + kGap;
      height = std::max(height, cell->bitmap.height);
    }
    // The row's height is known only now. Pictures of unequal height end on one line: in a first
    // row 100 high, at 10 + 100 = 110.
    for (; first != cell; ++first) first->baseline = sheet.height + height;
    sheet.width = std::max(sheet.width, x);
    sheet.height += height + kLabelHeight + kGap;
  }
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height);
  return sheet;
}

void ContactSheet::WritePng(const std::string& path) {
  Bitmap sheet = LayOut();
  const Canvas canvas(sheet);
  cairo_set_source_rgb(canvas, 0.42, 0.45, 0.47);
  cairo_paint(canvas);
  if (_background) {
    const Canvas tile(*_background);
    cairo_set_source_surface(canvas, tile.Surface(), 0, 0);
    // Applies to the current source, so it must follow the call that sets it.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_REPEAT);
    cairo_paint(canvas);
  }

  SelectFont(canvas);
  for (Cell& cell : _cells) {
    const Canvas picture(cell.bitmap);
    cairo_set_source_surface(canvas, picture.Surface(), cell.x, cell.baseline - cell.bitmap.height);
    cairo_paint(canvas);
    DrawLabel(canvas, cell.label, cell.x, cell.baseline + kFontSize + kLabelOutline);
  }
  if (const cairo_status_t status = cairo_surface_write_to_png(canvas.Surface(), path.c_str())) {
    throw std::runtime_error(path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace pack
