#include "shell/components.h"

namespace shell {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

}  // namespace shell
