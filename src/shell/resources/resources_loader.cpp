/*
 * Loads assets through HUResources and keeps them by path, so that repeated requests need not go
 * back to the bundles. Single assets and lists share prefabsCache, which Find and FindAll check
 * first; sorted atlas lists and single atlas sprites have caches of their own on top. Prefabs and
 * sounds put a folder before the path and then go through Load. What Find and FindAll cannot get
 * is not stored, so a later call tries again.
 */
#include "shell/resources/resources_loader.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/core/text_map.h"
#include "engine/scene/template.h"
#include "foundation/utils/text.h"
#include "shell/resources/hu_resources.h"

namespace ResourcesLoader {
namespace {

using engine::Asset;
using engine::Node;
using engine::Ref;
using engine::Sprite;
using engine::SpriteAtlas;
namespace HUResources = ScriptBridge::HUResources;

constexpr std::string_view kPrefabFolder = "prefab_p/";
constexpr std::string_view kSoundFolder = "sound_p/";

// A path is cached as one asset or as the list of those under it, whichever was asked for first.
struct Cached {
  // Null when the entry holds a list. An empty list in turn marks a single asset, because FindAll
  // does not store empty lists.
  Ref<Asset> asset;
  detail::AssetList list;
};

struct Caches {
  engine::TextMap<Cached> prefabsCache;
  engine::TextMap<SpriteList> atlasMap;
  engine::TextMap<engine::TextMap<Ref<Sprite>>> altasSpritesCache;  // By the atlas's path, then the sprite's name.
};

const Cached* FindCached(std::string_view path) {
  const auto& cache = engine::Service<Caches>().prefabsCache;
  const auto found = cache.find(path);
  return found == cache.end() ? nullptr : &found->second;
}

// An existing entry is left alone by emplace, so what was stored first for a path stays.
void Store(std::string_view path, Cached cached) {
  engine::Service<Caches>().prefabsCache.emplace(path, std::move(cached));
}

// Returns false so that callers can log and fail in one statement.
bool ReportMissing(std::string_view path) {
  engine::LogWarning(fmt::format("can not find resources ->{}", path));
  return false;
}

// The sort is stable, so assets with equal numbers keep the order they came in.
template <class T>
void SortByNumber(std::vector<Ref<T>>& assets) {
  std::ranges::stable_sort(assets, {}, [](const Ref<T>& asset) { return UtilsExtend::FindDigit(asset->Name()); });
}

// The path "item/itemSlot" becomes "prefab_p/item/itemSlot", which is also its key in the cache.
Node* FindPrefab(std::string_view path, bool store) {
  const auto prefab = Load<engine::Template>(std::string(kPrefabFolder).append(path), {}, store);
  return prefab ? &prefab->Root() : nullptr;
}

SpriteList ReadAtlas(std::string_view path) {
  const auto atlas = Load<SpriteAtlas>(path, {}, /*store=*/false);
  if (!atlas) return nullptr;
  // A separate list is sorted, which leaves the atlas's own order as it is. The atlas need not be
  // stored either, as LoadAtlas keeps the finished list.
  std::vector<Ref<Sprite>> sprites;
  for (const auto& sprite : atlas->sprites) sprites.emplace_back(sprite.get());
  SortByNumber(sprites);
  return std::make_shared<const std::vector<Ref<Sprite>>>(std::move(sprites));
}

}  // namespace

// A cached entry is returned without a type test; Load converts it afterwards, which gives null
// for another type. An entry that holds a list gives null as well.
bool detail::Find(std::string_view path, TypeTest isOfType, bool store, Ref<Asset>& asset) {
  if (const Cached* cached = FindCached(path)) {
    asset = cached->asset;
    return true;
  }
  asset = HUResources::Load(path);
  // The type test fails for null too, so a missing asset and one of the wrong type end here alike.
  if (!isOfType(asset.get())) return ReportMissing(path);
  if (store) Store(path, {asset, {}});
  return true;
}

bool detail::FindAll(std::string_view path, TypeTest isOfType, bool sort, bool store, AssetList& assets) {
  if (const Cached* cached = FindCached(path)) {
    // A single asset, or a list that holds another type, is not found here, as it would not be by a fresh load.
    const auto isWanted = [isOfType](const Ref<Asset>& asset) { return isOfType(asset.get()); };
    if (cached->list.empty() || !std::ranges::all_of(cached->list, isWanted)) return ReportMissing(path);
    // The sort flag has no effect on a cached list: it keeps the order in which it was first
    // stored.
    assets = cached->list;
    return true;
  }
  assets = HUResources::LoadAll(path).value_or(AssetList());
  std::erase_if(assets, [isOfType](const Ref<Asset>& asset) { return !isOfType(asset.get()); });
  if (assets.empty()) return ReportMissing(path);
  if (sort) SortByNumber(assets);
  if (store) Store(path, {nullptr, assets});
  return true;
}

Node* LoadPrefab(std::string_view path) {
  Node* prefab = FindPrefab(path, /*store=*/true);
  if (!prefab) engine::LogError(fmt::format("prefab not found in ：{}", path));
  return prefab;
}

Node* LoadPrefab(std::string_view path, const std::function<void(Node*)>& callback, bool store) {
  Node* prefab = FindPrefab(path, store);
  if (!prefab) engine::LogWarning(fmt::format("Not Found Prefab {}", path));
  if (callback) callback(prefab);
  return prefab;
}

Node* getItemSlotPrefab() { return LoadPrefab("item/itemSlot"); }

Node& Instantiate(std::string_view path, Node* parent) {
  const Node* prefab = LoadPrefab(path);
  // LoadPrefab has logged the missing template by now. The exception is needed because a reference
  // cannot be null.
  if (!prefab) throw engine::MissingObject(fmt::format("there is no template {}", path));
  Node& copy = Node::Instantiate(*prefab, parent);
  copy.name = prefab->name;
  return copy;
}

SpriteList LoadAtlas(std::string_view path, const std::function<void(const SpriteList&)>& callback) {
  auto& atlasMap = engine::Service<Caches>().atlasMap;
  const auto found = atlasMap.find(path);
  // ReadAtlas does not touch atlasMap, so the iterator is still valid for the check below.
  SpriteList sprites = found == atlasMap.end() ? ReadAtlas(path) : found->second;
  if (!sprites) {
    engine::LogError(fmt::format("图集资源不存在{}", path));
    return nullptr;
  }
  if (found == atlasMap.end()) atlasMap.emplace(path, sprites);
  if (callback) callback(sprites);
  return sprites;
}

// Looks by atlas first, then by name. On a miss the atlas comes through Load, which caches it, so
// further names from it need no bundle access.
Ref<Sprite> LoadAtlasSprite(std::string_view path, std::string_view name) {
  auto& cache = engine::Service<Caches>().altasSpritesCache;
  if (const auto sprites = cache.find(path); sprites != cache.end()) {
    if (const auto sprite = sprites->second.find(name); sprite != sprites->second.end()) return sprite->second;
  }
  const auto atlas = Load<SpriteAtlas>(path);
  if (!atlas) {
    engine::LogWarning(fmt::format("{} not found in resource", path));
    return nullptr;
  }
  return cache[std::string(path)][std::string(name)] = atlas->Find(name);
}

Ref<engine::AudioClip> GetSound(std::string_view path, const std::function<void(Ref<engine::AudioClip>)>& callback) {
  return Load<engine::AudioClip>(std::string(kSoundFolder).append(path), callback);
}

}  // namespace ResourcesLoader
