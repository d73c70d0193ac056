#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace engine {

// What the controls share: they take presses, can be selected, and tint a graphic while they are hovered, pressed or
// not interactable. One that is not interactable swallows its presses; one that is disabled lets them pass to its
// ancestors and shows no tint.
class Widget : public Component, public PointerHandler {
 public:
  // A canvas group above it may withhold this too.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  // The graphic that is tinted: the template's choice, else the handle's or the node's own. May be null.
  Graphic* TargetGraphic() const;

  void Expose(Fields& fields) override;
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) final;

 protected:
  // The events that reach it while it is interactable.
  virtual void Operate(const PointerEvent& event) = 0;
  virtual Node* DefaultTarget() const { return &GetNode(); }

  void OnEnable() override { ShowState(); }
  void OnDisable() override;

 private:
  Color StateTint() const;
  void ShowState() const;

  Ref<Graphic> _target;
  bool _interactable = true;
  bool _tinted = true;
  bool _hovered = false;
  bool _pressed = false;
};

}  // namespace engine
