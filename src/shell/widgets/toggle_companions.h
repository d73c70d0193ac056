#pragma once

#include <vector>

#include "engine/ui/text.h"

// Follows the changes of the toggle on its node. A template gives a companion's fields under their own names.
class ToggleCompanion : public engine::Component {
 public:
  // Applies the effect of that value at once.
  virtual void Notify(bool isOn) = 0;

 private:
  void OnCreate() final;
};

// Shows a page while the toggle is on.
class ToggleChange_BottomUI final : public ToggleCompanion {
 public:
  engine::Ref<engine::Node> page;  // "Object" in a template.

  void Notify(bool isOn) override;
  void Expose(engine::Fields& fields) override;
};

// Recolours graphics.
class ToggleColorChange final : public ToggleCompanion {
 public:
  engine::Color on = engine::kWhite;
  engine::Color off = engine::kWhite;
  std::vector<engine::Ref<engine::Graphic>> gs;

  void Notify(bool isOn) override;
  void Expose(engine::Fields& fields) override;
};

// Recolours a label.
class ToggleTextChange final : public ToggleCompanion {
 public:
  engine::Color on = engine::kWhite;
  engine::Color off = engine::kWhite;
  engine::Ref<engine::Text> text;

  void Notify(bool isOn) override;
  void Expose(engine::Fields& fields) override;
};
