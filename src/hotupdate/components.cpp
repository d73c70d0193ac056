#include "hotupdate/components.h"

#include "hotupdate/script/script_behaviour.h"
#include "hotupdate/update/hot_update.h"
#include "hotupdate/update/script_loader.h"

namespace hotupdate {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<ScriptBridge::HotUpdate>("HotUpdate");
  registry.Add<ScriptBridge::ScriptBehaviour>("ScriptBehaviour");
  registry.Add<ScriptBridge::ScriptLoader>("ScriptLoader");
}

}  // namespace hotupdate
