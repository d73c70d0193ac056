#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/input/handlers.h"
#include "engine/widgets/scrollbar.h"

namespace engine {

// Moves a content rectangle behind its parent, the viewport, by drag, wheel or scrollbar. Released content glides on,
// and content pulled past an end springs back. Content shorter than the viewport rests on the side of its pivot.
class ScrollView final : public Component, public PointerHandler {
 public:
  // With the normalised position, late in each frame in which the content has moved or a size has changed.
  Signal<Vec2> onValueChanged;

  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  Vec2 velocity{0, 0};  // Of the content, in the viewport's units per second.

  RectTransform& Content() const { return _content->GetRect(); }
  RectTransform& Viewport() const { return _content->Parent()->GetRect(); }

  // 0 shows the content's left or bottom end, 1 its right or top end; pulled past an end it lies outside of these.
  // Setting it stops the movement along that axis.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }

  void Expose(Fields& fields) override;
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

 private:
  // What a change is told from.
  struct Geometry {
    Vec2 position{0, 0};
    Rect range;

    friend bool operator==(const Geometry&, const Geometry&) = default;
  };

  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate(float seconds) override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vec2 Position() const { return _content->LocalPosition(); }
  Rect Range() const;
  void MoveTo(int axis, float position) const;
  void SetNormalized(int axis, float position);

  void Pull(Vec2 screenPosition);
  void Turn(Vec2 notches);
  void Coast(int axis, float seconds);
  void ShowScrollbar(int axis) const;

  Ref<Node> _content;
  Ref<Scrollbar> _scrollbars[2];

  std::optional<Vec2> _grip;  // While dragged: from the pointer to where the content would be if it had no ends.
  Vec2 _wheelLeft{0, 0};      // The way that the wheel has asked for and the content has yet to go.
  Vec2 _lastPosition{0, 0};
  std::optional<Geometry> _reported;
};

}  // namespace engine
