#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The lists of the components that want each frame callback, in the order in which they joined. A component that joins
// a pass while it runs is first called in the next one.
class FrameCallbacks {
 public:
  // Starts the components that are waiting for it, then calls those of the pass.
  void Run(FramePass pass, float seconds);

 private:
  friend class Component;

  struct Pass {
    std::vector<Component*> members;  // Null where one has left.
    bool hasGaps = false;
  };

  void QueueStart(Component& component) { _waitingToStart.emplace_back(component); }
  void SetListed(Component& component, int pass, bool listed);
  void StartWaiting();
  void CloseGaps(int pass);

  std::array<Pass, kFramePassCount> _passes;
  std::vector<Ref<Component>> _waitingToStart;
};

}  // namespace engine
