#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/scene/component.h"

namespace ScriptBridge {

// The boot, in the first scene. It opens the two bundles that the update itself needs, from the cache when that is not
// older than the shipped data; loads the scripts into a new domain; and makes the update screen under its own node.
// When that scene goes, it loads the scripts again from the bundle that the update has left.
//
// Downloaded scripts that fail to load give way to the shipped ones. With nothing left to start from, the game ends
// with a message.
class ScriptLoader final : public engine::Component {
 public:
  static constexpr std::string_view PackageSuffix = "_p";
  static constexpr std::string_view PrefabPackage = "prefab_p";
  static constexpr std::string_view ScriptName = "scripts";
  static constexpr std::string_view ScriptPackage = "scripts_p";

  // The hash of the first cached version of a bundle.
  static std::optional<std::string> GetPackageHash(std::string_view name);

  void Expose(engine::Fields& fields) override;

  // The update screen's template in the template bundle.
  std::string UpdateScriptName = "hotupdate";

 private:
  void OnEnable() override;
  void OnStart() override;

  engine::Coroutine Boot();
  engine::Coroutine Load();
};

}  // namespace ScriptBridge
