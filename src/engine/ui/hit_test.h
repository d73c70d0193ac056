#pragma once

#include "engine/core/math.h"

// From the screen back to the nodes that are shown on it.
namespace engine {

class Graphic;
class Node;

// The frontmost raycast target at a screen point, or null. Disabled canvases, groups that block no input and whatever a
// mask clips away are passed over.
Graphic* HitTest(Vec2 screenPoint);

// Between the screen and a node's own space, through the main camera.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace engine
