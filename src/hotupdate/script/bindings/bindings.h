#pragma once

#include "hotupdate/script/runtime/host_api.h"

// The subjects of the host's bindings, one file each. They are bound in this order, bases before what derives from
// them.
namespace ScriptBridge {

void BindValues(HostApi& api);
void BindScene(HostApi& api);
void BindAdaptedTypes(HostApi& api);
void BindAssets(HostApi& api);
void BindWorld(HostApi& api);
void BindUi(HostApi& api);
void BindTweens(HostApi& api);
void BindFoundation(HostApi& api);
void BindHelpers(HostApi& api);
void BindRecords(HostApi& api);
void BindNetwork(HostApi& api);
void BindTables(HostApi& api);
void BindGameData(HostApi& api);
void BindShell(HostApi& api);
void BindWidgets(HostApi& api);
void BindGameplay(HostApi& api);

}  // namespace ScriptBridge
