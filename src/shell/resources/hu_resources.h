#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"

// The registry of the open bundles, and the one place where an asset path finds its bundle: the path's first segment,
// in lower case, names the bundle, and the whole path names the asset. What is missing is logged and gives an empty
// result. Main thread only.
namespace ScriptBridge::HUResources {

inline constexpr std::string_view PackageSuffix = "_p";
inline constexpr std::string_view PrefabPackage = "Prefab_p";
inline constexpr std::string_view ScriptName = "Scripts";
inline constexpr std::string_view ScriptPackage = "Scripts_p";

// The folder of the bundles that are shipped with the game.
std::string AssetBundleFolder();

// An empty handle and a name that is registered already throw std::invalid_argument. Of a range, the bundles before the
// faulty one stay registered.
void AddAssetBundle(engine::Ref<engine::Bundle> assetBundle);
void AddRangeAssetBundle(std::span<const engine::Ref<engine::Bundle>> assetBundles);

// Both close what they remove; with `isUnload` the assets loaded from it are destroyed too.
void RemoveAssetBundle(std::string_view name, bool isUnload);
void RemoveAllAssetBundle(bool isUnload);

// By the exact name, and in the order of registering.
bool Contains(std::string_view name);
std::vector<engine::Ref<engine::Bundle>> Backup();

namespace detail {
engine::Bundle* FindBundle(std::string_view name);
engine::Bundle* ParsePath(std::string_view path);
engine::Ref<engine::Asset> LoadAny(std::string_view path);
}  // namespace detail

// Nothing at all stands for a bundle that is not registered.
template <class T>
using Assets = std::optional<std::vector<engine::Ref<T>>>;

template <class T = engine::Asset>
engine::Ref<T> Load(std::string_view path) {
  return detail::LoadAny(path).As<T>();
}

// Every asset of the type in the bundle of exactly that name.
template <class T = engine::Asset>
Assets<T> LoadAllAssets(std::string_view bundleName) {
  engine::Bundle* bundle = detail::FindBundle(bundleName);
  return bundle ? Assets<T>(bundle->LoadAll<T>()) : std::nullopt;
}

// One entry for each asset whose name contains the path and is longer; that of an asset of another type is empty.
template <class T = engine::Asset>
Assets<T> LoadAll(std::string_view path) {
  const engine::Bundle* bundle = detail::ParsePath(path);
  if (!bundle) return std::nullopt;
  std::vector<engine::Ref<T>> assets;
  for (const std::string& name : bundle->AssetNames()) {
    if (name.size() > path.size() && name.find(path) != std::string::npos) assets.push_back(Load<T>(name));
  }
  return assets;
}

// Of the asset and its parts, those of the type.
template <class T = engine::Asset>
Assets<T> LoadAssetWithSubAssets(std::string_view path) {
  engine::Bundle* bundle = detail::ParsePath(path);
  return bundle ? Assets<T>(bundle->LoadWithSubAssets<T>(path)) : std::nullopt;
}

}  // namespace ScriptBridge::HUResources
