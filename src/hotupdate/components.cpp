#include "hotupdate/components.h"

#include "hotupdate/script/script_behaviour.h"

namespace hotupdate {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<ScriptBridge::ScriptBehaviour>("ScriptBehaviour");
}

}  // namespace hotupdate
