#pragma once

#include <span>
#include <vector>

#include "engine/draw/sorting.h"
#include "engine/ui/graphic.h"

namespace engine {

// Lists the graphics of all canvases from back to front, with what their canvases, groups and masks make of them.
// Drawing and the hit test share it, so that what is hit is what is seen.
class CanvasWalk {
 public:
  enum class Purpose { Drawing, HitTest };

  struct Entry {
    Graphic* graphic = nullptr;
    Rect clip;
    float alpha = 1;
    Sorting sorting;
    int sequence = 0;
  };

  // The entries are good until the scene changes.
  std::span<const Entry> Gather(const View& view, Purpose purpose);

 private:
  void Visit(const Node& node, Entry inherited, bool isRoot);

  View _view;
  Purpose _purpose = Purpose::Drawing;
  std::vector<Entry> _entries;
};

}  // namespace engine
