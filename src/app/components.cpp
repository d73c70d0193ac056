/*
 * Fills one registry with the components of the engine and of the four game layers, by handing it
 * to each in turn.
 */
#include "app/components.h"

#include "battle/components.h"
#include "engine/components.h"
#include "hotupdate/components.h"
#include "menus/components.h"
#include "shell/components.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) {
  engine::RegisterComponents(registry);
  shell::RegisterComponents(registry);
  battle::RegisterComponents(registry);
  menus::RegisterComponents(registry);
  hotupdate::RegisterComponents(registry);
}

}  // namespace app
