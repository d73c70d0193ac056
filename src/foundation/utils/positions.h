#pragma once

#include <string_view>

#include "engine/scene/node.h"

// Between the pointer, the screen and the world, through the main camera.
namespace UtilsExtend {

// A screen point, or the pointer (the first touch, else the mouse), in the parent's space. Without `worldCamera` the
// point is taken for a world position as it stands.
engine::Vec2 ScreenPointIn(const engine::Node& parent, engine::Vec2 screenPoint, bool worldCamera);
engine::Vec2 CurClickPosition(const engine::Node& parent, bool worldCamera);

// Puts the node just above the point that the mouse shows, or on a phone the first touch, if the solid box there has
// the tag.
void ObjCastRayPosition(engine::Node& node, std::string_view tag);

// Whether the two are no further apart on the screen than half the diagonal of their summed sizes.
bool CheckInRange(const engine::RectTransform& self, const engine::RectTransform& other);

// Whether the node stands strictly inside the view, at any depth.
bool CheckIsInCarmera(const engine::Node& node);

// The node's screen position: taken for a world position and put into the parent's space, or sent back to the world.
engine::Vec3 ObjPositonToUILocalPosition(const engine::Node& obj, const engine::Node& parentOfChild);
engine::Vec3 ObjPositonToUILocalPosition(const engine::Node& obj);

}  // namespace UtilsExtend
