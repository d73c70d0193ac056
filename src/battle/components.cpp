#include "battle/components.h"

namespace battle {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

}  // namespace battle
