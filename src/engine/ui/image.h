#pragma once

#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/ui/graphic.h"

namespace engine {

// Fills its rectangle with a sprite, tinted by its colour; without a sprite, with the plain colour.
class Image final : public Graphic {
 public:
  enum class Mode : std::uint8_t {
    Simple,  // Stretched.
    Sliced,  // Stretched, but for the sprite's border.
    Filled,  // Only the share `fillAmount` is shown.
  };

  // Where a filled image starts. The radial ones start at twelve o'clock.
  enum class Fill : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  // Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

  void Draw(DrawList& list, const Placement& placement, const Rect& clip, float alpha) override;
  void Expose(Fields& fields) override;

  Ref<Sprite> sprite;
  Mode mode = Mode::Simple;
  bool preserveAspect = false;  // Fits a simple or filled sprite into the rectangle without distorting it.
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;  // From 0 to 1.
};

}  // namespace engine
