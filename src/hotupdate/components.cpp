#include "hotupdate/components.h"

namespace hotupdate {

void RegisterComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

}  // namespace hotupdate
