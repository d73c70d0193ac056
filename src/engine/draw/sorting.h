#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// The layers of the picture, back to front. The menus and the heads-up display are the Interface.
enum class SortingLayer : std::uint8_t {
  Ground,
  Drops,
  Enemies,
  Hero,
  Effects,
  Numbers,
  Parallax,
  Interface,
  Choice,
  Pause,
  Result,
  Popups,
};

inline constexpr const char* kSortingLayerNames =
    "Ground Drops Enemies Hero Effects Numbers Parallax Interface Choice Pause Result Popups";

// A place in the drawing order: within a layer, a higher order is in front.
struct Sorting {
  SortingLayer layer = SortingLayer::Effects;
  int order = 0;

  friend auto operator<=>(const Sorting&, const Sorting&) = default;
};

}  // namespace engine
