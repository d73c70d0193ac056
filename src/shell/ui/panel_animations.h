#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

// The moves that Utils::UIAnimation and Extend's UIAnimation_Move and UIAnimation_Rotate are made of. Each blocks input
// while it plays; when it completes, the panel is put in its final pose and `onEnd` runs.
namespace PanelAnimations {

// Comes to `rest` from one offset away or, going out, leaves it the opposite way. Either way it ends at `rest`.
void Slide(engine::Owner owner, engine::Node& node, engine::Vec3 rest, engine::Vec2 offset, bool out, float seconds,
           engine::Ease ease, std::function<void()> onEnd);

// Turns from one rotation to the other.
void Turn(engine::Owner owner, engine::Node& node, engine::Quat from, engine::Quat to, float seconds, engine::Ease ease,
          std::function<void()> onEnd);

// Where the node stood when this was first asked of it.
engine::Vec3 RestingPlace(engine::Node& node);

}  // namespace PanelAnimations
