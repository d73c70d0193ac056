#include "menus/components.h"

namespace menus {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

}  // namespace menus
