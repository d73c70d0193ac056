#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

// A part of the run screen that comes and goes with the run's state. It has a canvas of its own, and is shown and
// hidden through that, so that its nodes stay active.
class RunPanel : public engine::Component {
 public:
  void Show(bool shown) { GetNode().Get<engine::Canvas>().SetEnabled(shown); }
  bool IsShown() const { return GetNode().Get<engine::Canvas>().IsEnabled(); }
};
