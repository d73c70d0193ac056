#pragma once

#include "engine/scene/component_registry.h"

namespace engine {

// Lists the engine's own components for templates.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine
