/*
 * Keeps the list of open bundles and resolves asset paths against it. The list lives in an engine
 * service and is reached through Bundles(), which first drops the entries of closed bundles. A
 * load runs from LoadAny through ParsePath, which takes the bundle's name from the path, to
 * FindBundle, which searches the list. Removing a bundle just closes it; its entry goes at the
 * next access.
 */
#include "shell/resources/hu_resources.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/ports/device.h"

namespace ScriptBridge::HUResources {
namespace {

using engine::Bundle;
using engine::Ref;

struct Registry {
  std::vector<Ref<Bundle>> bundles;
};

// A bundle that was closed behind the registry's back is no longer registered.
std::vector<Ref<Bundle>>& Bundles() {
  auto& bundles = engine::Service<Registry>().bundles;
  std::erase(bundles, nullptr);
  return bundles;
}

}  // namespace

std::string AssetBundleFolder() { return engine::TheDevice().application.shippedFolder + "/AssetBundles"; }

void AddAssetBundle(Ref<Bundle> assetBundle) {
  if (!assetBundle) throw std::invalid_argument("assetBundle is null");
  const std::string& name = assetBundle->Name();
  engine::LogInfo(name);
  // Closed bundles are dropped before the search, so a name is free again once its bundle has been
  // closed.
  if (Contains(name)) throw std::invalid_argument(fmt::format("the bundle {} is registered already", name));
  Bundles().push_back(assetBundle);
}

void AddRangeAssetBundle(std::span<const Ref<Bundle>> assetBundles) {
  for (const Ref<Bundle>& bundle : assetBundles) AddAssetBundle(bundle);
}

void RemoveAssetBundle(std::string_view name, bool isUnload) {
  if (Bundle* bundle = detail::FindBundle(name)) bundle->Unload(isUnload);
}

void RemoveAllAssetBundle(bool isUnload) {
  // Walks over a copy, so that a change to the list during Unload cannot break the loop.
  for (const Ref<Bundle>& bundle : Backup()) bundle->Unload(isUnload);
}

bool Contains(std::string_view name) { return detail::FindBundle(name) != nullptr; }

std::vector<Ref<Bundle>> Backup() { return Bundles(); }

Bundle* detail::FindBundle(std::string_view name) {
  const auto& bundles = Bundles();
  const auto found = std::ranges::find(bundles, name, [](const Ref<Bundle>& bundle) { return bundle->Name(); });
  return found == bundles.end() ? nullptr : found->get();
}

// For "prefab_p/item/itemSlot" the name is "prefab_p". A path that yields no name gives null
// without a log entry here, while an unregistered name is logged.
Bundle* detail::ParsePath(std::string_view path) {
  const std::string name = engine::BundleNameOf(path);
  if (name.empty()) return nullptr;
  Bundle* bundle = FindBundle(name);
  if (!bundle) engine::LogError(fmt::format("{} Package Not Found({})", name, path));
  return bundle;
}

Ref<engine::Asset> detail::LoadAny(std::string_view path) {
  if (Bundle* bundle = ParsePath(path)) return bundle->Load(path);
  engine::LogError(fmt::format("Load {} Failed", path));
  return nullptr;
}

}  // namespace ScriptBridge::HUResources
