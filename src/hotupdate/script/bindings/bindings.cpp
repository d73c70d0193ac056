#include "hotupdate/script/bindings/bindings.h"

namespace ScriptBridge {

const HostApi& TheHostApi() {
  // Never destroyed: a value that points into it may last until the program's last static does.
  static const HostApi& api = []() -> HostApi& {
    auto& made = *new HostApi;
    for (const auto bind :
         {BindValues, BindScene, BindAdaptedTypes, BindAssets, BindWorld, BindUi, BindTweens, BindFoundation,
          BindHelpers, BindRecords, BindNetwork, BindTables, BindGameData, BindShell, BindWidgets, BindGameplay})
      bind(made);
    return made;
  }();
  return api;
}

}  // namespace ScriptBridge
