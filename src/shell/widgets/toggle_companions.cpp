/*
 * Passes changes of a toggle's value to Notify, whose overrides show or hide a page or recolour
 * graphics or a label. The base class makes the connection in OnCreate, which is final, so a
 * subclass cannot drop it by accident.
 */
#include "shell/widgets/toggle_companions.h"

#include "engine/widgets/toggle.h"

void ToggleCompanion::OnCreate() {
  GetNode().Get<engine::Toggle>().onValueChanged.Connect(this, [this](bool isOn) { Notify(isOn); });
}

void ToggleChange_BottomUI::Notify(bool isOn) { page->SetActive(isOn); }

void ToggleChange_BottomUI::Expose(engine::Fields& fields) { fields("Object", page); }

void ToggleColorChange::Notify(bool isOn) {
  for (const auto& graphic : gs) graphic->color = isOn ? on : off;
}

void ToggleColorChange::Expose(engine::Fields& fields) {
  fields("on", on);
  fields("off", off);
  fields("gs", gs);
}

void ToggleTextChange::Notify(bool isOn) { text->color = isOn ? on : off; }

void ToggleTextChange::Expose(engine::Fields& fields) {
  fields("on", on);
  fields("off", off);
  fields("text", text);
}
