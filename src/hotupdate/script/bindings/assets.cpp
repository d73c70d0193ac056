#include "engine/scene/template.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/update/asset_bundle_loader.h"
#include "shell/resources/hu_resources.h"
#include "shell/resources/resource_manager.h"
#include "shell/resources/resources_loader.h"
#include "shell/resources/scene_loader.h"

// Assets, bundles and their registry, and the loaders on top of it.
namespace ScriptBridge {
namespace {

using namespace engine;
using AssetList = std::vector<Ref<Asset>>;

// The type of asset that a generic call asks for. Without one, any will do.
using Wanted = std::optional<Type>;

Ref<Asset> IfWanted(Ref<Asset> asset, const Wanted& type) {
  const bool fits = !type || (asset && type->host && type->host->isInstance && type->host->isInstance(asset.get()));
  return fits ? asset : nullptr;
}

std::optional<AssetList> OnlyWanted(std::optional<AssetList> assets, const Wanted& type) {
  if (assets) std::erase_if(*assets, [&](Ref<Asset> asset) { return !IfWanted(asset, type); });
  return assets;
}

// An asset of another type leaves a hole.
std::optional<AssetList> LoadAll(std::string_view path, Wanted type) {
  std::optional<AssetList> assets = HUResources::LoadAll(path);
  if (assets) {
    for (Ref<Asset>& asset : *assets) asset = IfWanted(asset, type);
  }
  return assets;
}

void BindAssetTypes(HostApi& api) {
  Class<Asset, Object>(api, "Asset").Function("Name", &Asset::Name);
  Class<Sprite, Asset>(api, "Sprite")
      .Property("size", [](const Sprite& sprite) { return sprite.size; })
      .Property("pivot", [](const Sprite& sprite) { return sprite.pivot; });
  Class<SpriteAtlas, Asset>(api, "SpriteAtlas").Function("Find", &SpriteAtlas::Find);
  Class<AudioClip, Asset>(api, "AudioClip").Property("seconds", [](const AudioClip& clip) { return clip.seconds; });
  Class<TextAsset, Asset>(api, "TextAsset")
      .Property("bytes", [](const TextAsset& asset) { return asset.bytes; })
      .Property("text", [](const TextAsset& asset) { return AsText(asset.bytes); });
  Class<Template, Asset>(api, "Template").Function("Root", &Template::Root);
  Class<Bundle, Object>(api, "Bundle")
      .Function("Name", &Bundle::Name)
      .Function("AssetNames", &Bundle::AssetNames)
      .Function("Load",
                [](Bundle& bundle, std::string_view path, Wanted type) { return IfWanted(bundle.Load(path), type); })
      .Function("LoadAll", [](Bundle& bundle, Wanted type) { return OnlyWanted(bundle.LoadAll(), type); });
}

// The one registry. The assembly's ScriptBridge.HUResources is its face.
void BindRegistry(HostApi& api) {
  Binding(api, "BundleRegistry")
      .Function("AssetBundleFolder", &HUResources::AssetBundleFolder)
      .Function("AddAssetBundle", &HUResources::AddAssetBundle)
      .Function("RemoveAssetBundle", &HUResources::RemoveAssetBundle)
      .Function("RemoveAllAssetBundle", &HUResources::RemoveAllAssetBundle)
      .Function("Contains", &HUResources::Contains)
      .Function("Backup", &HUResources::Backup)
      .Function("Load", [](std::string_view path, Wanted type) { return IfWanted(HUResources::Load(path), type); })
      .Function("LoadAll", &LoadAll)
      .Function("LoadAllAssets", [](std::string_view bundleName,
                                    Wanted type) { return OnlyWanted(HUResources::LoadAllAssets(bundleName), type); })
      .Function("LoadAssetWithSubAssets", [](std::string_view path, Wanted type) {
        return OnlyWanted(HUResources::LoadAssetWithSubAssets(path), type);
      });
}

void LoadScene(Owner owner, const Value& scene, SceneLoader::Action action) {
  if (scene.If<std::string>()) return SceneLoader::LoadScene(owner, scene.AsText(), action);
  SceneLoader::LoadScene(owner, FromValue<int>(scene), action);
}

Coroutine LoadAsyncScene(Owner owner, const Value& scene, SceneLoader::Action action) {
  if (scene.If<std::string>()) return SceneLoader::LoadAsyncScene(owner, scene.AsText(), action);
  return SceneLoader::LoadAsyncScene(owner, FromValue<int>(scene), action);
}

// Over HTTP only: the loaders would also read any file of the device.
template <auto Load, class Result>
Coroutine Download(std::string url, AssetBundleLoader::Callback<Result> callback) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) throw ArgumentError(url + " is no web address");
  return Load(std::move(url), std::move(callback));
}

// Scripts take the loaders' own limit.
template <auto Load, class Result>
Coroutine LoadLimited(std::string url, AssetBundleLoader::Callback<Result> callback) {
  return Load(std::move(url), std::move(callback), engine::HttpRequest::kMostBytes);
}

void BindLoaders(HostApi& api) {
  using Text = std::optional<std::string>;
  using ByteList = std::optional<Bytes>;
  Binding(api, "ScriptBridge.AssetBundleLoader")
      .Function("LoadAssetBundleSize", &Download<AssetBundleLoader::LoadAssetBundleSize, std::int64_t>)
      .Function("LoadTextAsset", &Download<LoadLimited<AssetBundleLoader::LoadTextAsset, Text>, Text>)
      .Function("LoadByteAsset", &Download<LoadLimited<AssetBundleLoader::LoadByteAsset, ByteList>, ByteList>);
  Binding(api, "ResourcesLoader")
      .Function("Load",
                [](std::string_view path, Wanted type) { return IfWanted(ResourcesLoader::Load<Asset>(path), type); })
      .Function("LoadAll",
                [](std::string_view path, Wanted type, bool sort, bool store) {
                  return OnlyWanted(ResourcesLoader::LoadAll<Asset>(path, sort, store), type);
                })
      .Function("LoadPrefab", [](std::string_view path) { return ResourcesLoader::LoadPrefab(path); })
      .Function("getItemSlotPrefab", &ResourcesLoader::getItemSlotPrefab)
      .Function("Instantiate", &ResourcesLoader::Instantiate)
      .Function("LoadAtlas",
                [](std::string_view path) {
                  const SpriteList sprites = ResourcesLoader::LoadAtlas(path);
                  return sprites ? ToValue(*sprites) : Value();
                })
      .Function("LoadAtlasSprite", &ResourcesLoader::LoadAtlasSprite)
      .Function("GetSound", [](std::string_view path) { return ResourcesLoader::GetSound(path); });
  Binding(api, "ResourceManager")
      .Function("GetTransform", &ResourceManager::GetTransform)
      .Function("PutTransform", &ResourceManager::PutTransform)
      .Function("Clear", &ResourceManager::Clear);
  Class<SceneLoader, Component>(api, "SceneLoader")
      .Function("LoadScene", &LoadScene)
      .Function("LoadAsyncScene", &LoadAsyncScene)
      .Function("GetAsync", &SceneLoader::GetAsync)
      .Function("WaitTask", &SceneLoader::WaitTask)
      .Function("CurLoadSceneName", &SceneLoader::CurLoadSceneName)
      .Function("CurLoadSceneLevel", &SceneLoader::CurLoadSceneLevel);
}

}  // namespace

void BindAssets(HostApi& api) {
  BindAssetTypes(api);
  BindRegistry(api);
  BindLoaders(api);
}

}  // namespace ScriptBridge
