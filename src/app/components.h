#pragma once

#include "engine/scene/component_registry.h"

namespace app {

// Lists every component of the game, the engine's included.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace app
