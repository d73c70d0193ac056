#pragma once

#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

namespace engine {

// Shows a sprite in the world, with its pivot at the node. Sprites of one layer and order are grouped by texture, and
// within a texture the lower one is in front; so the parts of one figure each need an order of their own.
class SpriteRenderer final : public Component {
 public:
  enum class Mode : std::uint8_t {
    Simple,  // At the sprite's own size.
    Sliced,  // Stretched to `size`, but for the sprite's border.
    Tiled,   // Repeated over `size` from the lower left, and cut off where that ends.
  };

  // The sprite's own size and the size that is drawn, in the node's units.
  Vec2 NativeSize() const { return sprite ? sprite->size / pixelsPerUnit : Vec2(0, 0); }
  Vec2 DrawnSize() const { return mode == Mode::Simple ? NativeSize() : size; }

  // Whether the last frame had it in view; without a sprite it counts as a point. The components of its node are told
  // of each change through OnVisible and OnInvisible.
  bool IsVisible() const { return _visible; }

  void Expose(Fields& fields) override;

  Ref<Sprite> sprite;
  Color color = kWhite;
  Sorting sorting;
  Vec2 size{1, 1};
  float pixelsPerUnit = 100;  // 1 suits a node that is measured in screen units.
  Mode mode = Mode::Simple;

  // The part of the sprite that is shown, in fractions from its lower left corner: a material's scale and offset.
  Rect window{{0, 0}, {1, 1}};

 private:
  friend class SpriteQueue;

  void OnEnable() override;
  void OnDisable() override;

  void ReportVisible(bool visible);
  static std::uint64_t NextSerial();

  bool _visible = false;
  std::uint16_t _lastGroup = 0;  // Where the queue sorted it last time, and looks first.
  int _liveIndex = 0;
  const std::uint64_t _serial = NextSerial();  // Higher for one that was made later.
};

}  // namespace engine
