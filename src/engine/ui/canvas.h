#pragma once

#include <cstdint>
#include <span>

#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

namespace engine {

// Shows the graphics of its node and of everything under it, parents first and later siblings in front. Disabling a
// canvas hides them and takes them out of the hit test while their nodes stay active.
class Canvas final : public Component {
 public:
  enum class Mode : std::uint8_t {
    Nested,  // A part of the canvas above it, and not shown without one.
    Screen,  // Follows the camera and fills the screen: one of its units is one screen unit.
    World,   // Stands wherever its node does, on its own. Every frame walks its subtree, so keep that small.
  };

  // The live canvases that are not nested, in the order in which they were enabled.
  static std::span<Canvas* const> Roots();

  // Brings the screen canvases up to date with the camera and the screen's size.
  static void PlaceOnScreen();

  void Expose(Fields& fields) override;

  // A change of mode takes effect when the canvas is next enabled.
  Mode mode = Mode::Nested;

  // Its place among the sprites and the other canvases. A nested canvas uses it only when it overrides the sorting.
  Sorting sorting{SortingLayer::Interface};
  bool overrideSorting = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void FollowCamera();
};

}  // namespace engine
