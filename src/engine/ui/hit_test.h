#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

// From the screen back to the nodes that are shown on it.
namespace engine {

class Component;
class Graphic;
class Node;

// The frontmost raycast target at a screen point, or null. Disabled canvases, groups that block no input and whatever a
// mask clips away are passed over.
Graphic* HitTest(Vec2 screenPoint);

// Where a graphic covers what lies beneath it: its box on the screen, cut to the masks above it, when it is both drawn
// and hit. Empty when it is clear or no raycast target, or its canvas or a group above it hides it or lets presses
// through. Its own liveness is not asked, so that it can answer as the graphic goes.
std::optional<Rect> CoverOf(const Graphic& graphic);

// The cover of every live graphic at and under the node of a canvas or group that is going, with the graphic's node,
// taking that canvas or group as showing them. Whatever else hides them, such as a group beside a canvas, still counts.
void ForEachCover(const Component& going, const std::function<void(const Rect&, Node&)>& each);

// Between the screen and a node's own space, through the main camera.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace engine
