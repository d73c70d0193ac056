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

}  // namespace ScriptBridge
