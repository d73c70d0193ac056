/*
 * Follows hover and press from pointer events, tints the target graphic to match, and passes
 * events on to the derived control's Operate. The tint is worked out afresh from the flags at each
 * change, so the flags must be set before ShowState runs.
 */
#include "engine/widgets/widget.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

constexpr Color kHoveredTint{0.94f, 0.92f, 0.88f};
constexpr Color kPressedTint{0.78f, 0.75f, 0.72f};
constexpr Color kGreyedTint{0.7f, 0.72f, 0.8f, 0.55f};

}  // namespace

using enum PointerEventType;

bool Widget::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetNode()); }

void Widget::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowState();
}

Graphic* Widget::TargetGraphic() const {
  if (_target) return _target.get();
  const Node* node = DefaultTarget();
  return node ? node->Find<Graphic>() : nullptr;
}

void Widget::Expose(Fields& fields) {
  fields("interactable", _interactable);
  fields("target", _target);
  fields("tinted", _tinted);
}

bool Widget::Handles(PointerEventType type) const {
  return type == Down || type == Up || type == Click || type == Enter || type == Exit || type == Select ||
         type == Deselect;
}

void Widget::OnPointer(const PointerEvent& event) {
  if (event.type == Enter || event.type == Exit) _hovered = event.type == Enter;
  // Followed even while input is withheld, so that the tint is right once it is allowed again.
  if (event.type == Down || event.type == Up) _pressed = event.type == Down;
  ShowState();
  // Deselect goes through regardless, so a control that was switched off while selected still
  // learns that the selection has ended.
  if (IsInteractable() || event.type == Deselect) Operate(event);
}

void Widget::OnDisable() {
  _hovered = _pressed = false;
  ShowState();
}

Color Widget::StateTint() const {
  if (!IsLive()) return kWhite;
  if (!_interactable) return kGreyedTint;
  // The order matters: the widget's own switch greys it before the group is asked.
  if (!IsInteractable()) return kWhite;  // Whoever turns a whole group off also decides how it looks.
  if (_pressed) return kPressedTint;
  return _hovered ? kHoveredTint : kWhite;
}

void Widget::ShowState() const {
  if (Graphic* target = _tinted ? TargetGraphic() : nullptr) target->tint = StateTint();
}

}  // namespace engine
