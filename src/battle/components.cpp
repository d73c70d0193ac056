#include "battle/components.h"

#include "battle/effects/float_text.h"
#include "battle/run/start_game.h"

namespace battle {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<StartGame>("StartGame");
  registry.Add<FloatText>("FloatText");
}

}  // namespace battle
