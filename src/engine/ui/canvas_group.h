#pragma once

#include "engine/scene/fields.h"

namespace engine {

// Fades the graphics of its node and of everything under it as one, and decides whether they take input.
class CanvasGroup final : public Component {
 public:
  // Whether every enabled group from the node upwards is interactable.
  static bool AllowsInteraction(const Node& node) {
    const CanvasGroup* group = node.Find<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
  }

  // Shows its nodes and lets them take input, or does neither. Shown after it was hidden, they come into view anew;
  // hidden, they leave their spots unsettled for a moment.
  void SetShown(bool shown);

  void Expose(Fields& fields) override {
    fields("alpha", alpha);
    fields("blocksInput", blocksInput);
    fields("interactable", interactable);
  }

  float alpha = 1;
  bool blocksInput = true;   // When false, the pointer passes through. Alpha has no say in that.
  bool interactable = true;  // When false, its controls are still hit, but do not respond.
};

}  // namespace engine
