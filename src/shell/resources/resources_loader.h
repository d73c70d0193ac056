#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

// A list of sprites that is shared instead of copied, such as the frames of an animation. Null when there is none.
using SpriteList = std::shared_ptr<const std::vector<engine::Ref<engine::Sprite>>>;

// Assets by path, each taken from its bundle once and then served from memory. What is missing is logged and gives an
// empty result. Callbacks run before the call returns. Main thread only.
namespace ResourcesLoader {

namespace detail {
using TypeTest = bool (*)(const engine::Asset*);
using AssetList = std::vector<engine::Ref<engine::Asset>>;

template <class T>
bool Is(const engine::Asset* asset) {
  return dynamic_cast<const T*>(asset) != nullptr;
}

// False when nothing was found. One asset at a path that is cached as another type counts as found, and is null. A
// cached list counts only when all of it is of the type.
bool Find(std::string_view path, TypeTest isOfType, bool store, engine::Ref<engine::Asset>& asset);
bool FindAll(std::string_view path, TypeTest isOfType, bool sort, bool store, AssetList& assets);
}  // namespace detail

// The callback is not called for a missing asset. With `store` the asset is cached.
template <class T>
engine::Ref<T> Load(std::string_view path, const std::function<void(engine::Ref<T>)>& callback = {},
                    bool store = true) {
  engine::Ref<engine::Asset> asset;
  if (!detail::Find(path, detail::Is<T>, store, asset)) return nullptr;
  if (callback) callback(asset.As<T>());
  return asset.As<T>();
}

// The assets whose paths extend this one; with `sort`, in the order of the numbers in their names.
template <class T>
bool LoadAll(std::string_view path, const std::function<void(const std::vector<engine::Ref<T>>&)>& callback, bool sort,
             bool store) {
  detail::AssetList assets;
  if (!detail::FindAll(path, detail::Is<T>, sort, store, assets)) return false;
  std::vector<engine::Ref<T>> typed;
  for (const auto& asset : assets) typed.push_back(asset.As<T>());
  if (callback) callback(typed);
  return true;
}

template <class T>
std::vector<engine::Ref<T>> LoadAll(std::string_view path, bool sort, bool store) {
  std::vector<engine::Ref<T>> found;
  LoadAll<T>(
      path, [&](const auto& assets) { found = assets; }, sort, store);
  return found;
}

// The template at "prefab_p/" + path, for Node::Instantiate. The callback is called for a missing one too, with null.
engine::Node* LoadPrefab(std::string_view path);
engine::Node* LoadPrefab(std::string_view path, const std::function<void(engine::Node*)>& callback, bool store);
engine::Node* getItemSlotPrefab();

// A copy of that template under the parent, named like the template. A missing one throws MissingObject.
engine::Node& Instantiate(std::string_view path, engine::Node* parent);

// All sprites of an atlas in the order of the numbers in their names, or one by its name.
SpriteList LoadAtlas(std::string_view path, const std::function<void(const SpriteList&)>& callback = {});
engine::Ref<engine::Sprite> LoadAtlasSprite(std::string_view path, std::string_view name);

// The clip at "sound_p/" + path.
engine::Ref<engine::AudioClip> GetSound(std::string_view path,
                                        const std::function<void(engine::Ref<engine::AudioClip>)>& callback = {});

}  // namespace ResourcesLoader
