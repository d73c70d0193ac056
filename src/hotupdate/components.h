#pragma once

#include "engine/scene/component_registry.h"

namespace hotupdate {

// Lists this layer's components for templates.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace hotupdate
