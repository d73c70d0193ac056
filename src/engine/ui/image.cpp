/*
 * Draws an image as quads: stretched, sliced along its border or partly filled. Draw first leaves
 * out what cannot be seen, then fits the box to the sprite's shape, clears the list if this image
 * hides everything behind it, and writes into the batch for its texture and clip.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/draw/quad_writer.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

// The largest box of a picture's shape that fits, drawn together towards the pivot.
Rect FitInto(const Rect& room, Vec2 shape, Vec2 pivot) {
  // A 50 by 50 picture in a room of 200 by 100 has scales of 4 and 2; the smaller makes it 100 by
  // 100, and a pivot of 0.5 leaves 50 free on either side.
  const Vec2 scales = room.Size() / shape;
  const Vec2 size = shape * std::min(scales.x, scales.y);
  const Vec2 min = room.min + (room.Size() - size) * pivot;
  return {min, min + size};
}

bool CoversScreen(const Placement& placement, const Rect& extent) {
  constexpr float kRoundingError = 0.01f;  // Screen units.
  const Rect screen = Screen::Bounds();
  const bool isUpright = placement.x.y == 0 && placement.y.x == 0;
  // The box around a turned rectangle has corners that the rectangle does not fill, so only an
  // upright one counts.
  return isUpright && extent.Contains(screen.min + kRoundingError) && extent.Contains(screen.max - kRoundingError);
}

void DrawFilled(QuadWriter& writer, const Rect& box, const Rect& uv, Image::Fill fill, float share) {
  // The same part is cut from the box and from the picture, so a share of 0.25 from the right
  // shows the right quarter in place, not the whole picture squeezed.
  const auto show = [&](const Rect& part) {
    writer.Stretch(QuadWriter::PartOf(box, part), QuadWriter::PartOfUv(uv, part));
  };
  switch (fill) {
    case Image::Fill::FromLeft:
      return show({{0, 0}, {share, 1}});
    case Image::Fill::FromRight:
      return show({{1 - share, 0}, {1, 1}});
    case Image::Fill::FromBottom:
      return show({{0, 0}, {1, share}});
    case Image::Fill::FromTop:
      return show({{0, 1 - share}, {1, 1}});
    case Image::Fill::Clockwise:
    case Image::Fill::CounterClockwise:
      return writer.Sweep(box, uv, share, fill == Image::Fill::Clockwise);
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Draw(DrawList& list, const Placement& placement, const Rect& clip, float alpha) {
  Rect box = GetRect().Bounds();
  const Rect extent = placement.Box(box);
  if (box.Size().x <= 0 || box.Size().y <= 0 || !extent.Overlaps(clip)) return;
  // The negation also turns away a NaN.
  if (mode == Mode::Filled && !(fillAmount > 0)) return;

  const Sprite* shown = sprite.get();
  const Rect uv = shown ? shown->uv : Rect{};
  if (shown && preserveAspect && mode != Mode::Sliced) box = FitInto(box, shown->size, GetRect().Pivot());

  // What lies under an opaque page is not drawn, and so its sheets need not be decoded yet.
  const Color shade = color * tint * kWhite.WithAlpha(alpha);
  const bool isSolid = !shown && mode != Mode::Filled && shade.a >= 1;
  // Only the part inside the clip counts, so a masked image does not clear what shows around it.
  // Clearing comes before BatchFor, which keeps this image's own batch out of what is dropped.
  if (isSolid && CoversScreen(placement, Intersection(extent, clip))) list.Clear();

  Batch& batch = list.BatchFor(shown ? shown->texture.get() : nullptr, clip, extent);
  QuadWriter writer(batch, placement, PackedColor::From(shade));
  if (mode == Mode::Filled) {
    DrawFilled(writer, box, uv, fill, std::min(fillAmount, 1.f));
  } else if (mode == Mode::Sliced && shown) {
    writer.Slice(box, uv, shown->size, BorderFractions(*shown));
  } else {
    writer.Stretch(box, uv);
  }
}

void Image::Expose(Fields& fields) {
  Graphic::Expose(fields);
  fields("sprite", sprite);
  fields("mode", mode, "Simple Sliced Filled");
  fields("preserveAspect", preserveAspect);
  fields("fill", fill, "FromLeft FromRight FromBottom FromTop Clockwise CounterClockwise");
  fields("fillAmount", fillAmount);
}

}  // namespace engine
