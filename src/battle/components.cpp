#include "battle/components.h"

#include "battle/run/start_game.h"

namespace battle {

void RegisterComponents(engine::ComponentRegistry& registry) { registry.Add<StartGame>("StartGame"); }

}  // namespace battle
