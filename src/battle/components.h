#pragma once

#include "engine/scene/component_registry.h"

namespace battle {

// Lists this layer's components for templates.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace battle
