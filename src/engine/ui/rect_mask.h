#pragma once

#include "engine/scene/component.h"

namespace engine {

// Clips everything under its node, in the picture and in the hit test, to the upright box around the node's rectangle.
class RectMask final : public Component {};

}  // namespace engine
