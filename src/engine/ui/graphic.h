#pragma once

#include "engine/draw/placement.h"
#include "engine/scene/fields.h"

namespace engine {

class DrawList;

// What a canvas shows in a node's rectangle: an Image or a Text.
class Graphic : public Component {
 public:
  RectTransform& GetRect() const { return GetNode().GetRect(); }

  // Adds its picture to the list, faded by `alpha` and cut to `clip`.
  virtual void Draw(DrawList& list, const Placement& placement, const Rect& clip, float alpha) = 0;

  void Expose(Fields& fields) override {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
  }

  Color color = kWhite;
  Color tint = kWhite;        // Multiplied into the colour; a control shows its state with it.
  bool raycastTarget = true;  // Whether the pointer hits its rectangle, however transparent that is.

 protected:
  void OnCreate() override { GetRect(); }
  void OnDisable() override;
};

}  // namespace engine
