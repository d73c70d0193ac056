#include "engine/components.h"

namespace engine {

void RegisterComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace engine
