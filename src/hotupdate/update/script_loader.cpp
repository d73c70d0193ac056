#include "hotupdate/update/script_loader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/loop/application.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "hotupdate/script/runtime/domain.h"
#include "hotupdate/script/runtime/script_runtime.h"
#include "hotupdate/update/asset_bundle_loader.h"
#include "hotupdate/update/update_manifest.h"
#include "hotupdate/update/updateable.h"
#include "shell/resources/hu_resources.h"

namespace ScriptBridge {
namespace {

using AssetBundleLoader::Join;
using engine::Coroutine;
using BundleRef = engine::Ref<engine::Bundle>;

// Takes a package, and says whether it was of use.
using Completion = std::function<bool(BundleRef)>;

constexpr std::string_view kUpdateScene = "Update";
constexpr std::string_view kRegistryClass = "ScriptBridge.HUResources";

// Owns the handler of the scene's unloading, which runs when the loader is gone.
struct Subscription final : engine::Object {};

// The boot reaches the bundle registry only through the current domain.
Value CallRegistry(std::string_view method, const Values& arguments) {
  return ScriptRuntime::Invoke(kRegistryClass, method, nullptr, arguments);
}

void FailFor(std::string_view file) {
  engine::App().Fail(
      fmt::format("cannot start: {} is missing or damaged in {}", file, engine::TheDevice().application.shippedFolder));
}

void LogLoadFailure(std::string_view name, std::string_view path) {
  engine::LogError(fmt::format("Load {} Failed {}", name, path));
}

// Replaces the domain. False when the bundle has no scripts that the boot can work with.
bool LoadAssemblyOf(engine::Bundle& bundle) {
  const auto assembly = bundle.Load<engine::TextAsset>(ScriptLoader::ScriptName);
  if (assembly && !assembly->bytes.empty()) {
    if (!ScriptRuntime::LoadAssembly(assembly->bytes)) return false;
    if (ScriptRuntime::AppDomain().FindType(kRegistryClass)) return true;
  }
  engine::LogError(fmt::format("{} does not define {}", bundle.Name(), kRegistryClass));
  return false;
}

bool LoadShippedAssembly() {
  try {
    const BundleRef shipped =
        engine::Bundle::OpenFile(Join(HUResources::AssetBundleFolder(), ScriptLoader::ScriptPackage));
    const bool isLoaded = LoadAssemblyOf(*shipped);
    shipped->Unload(/*destroyLoaded=*/true);
    return isLoaded;
  } catch (const engine::BundleError& error) {
    engine::LogError(error.what());
    return false;
  }
}

bool LoadScript(BundleRef bundle) {
  if (!LoadAssemblyOf(*bundle)) return false;
  CallRegistry("AddAssetBundle", ToValues(bundle));
  return true;
}

bool LoadPrefab(BundleRef bundle, std::string_view name, engine::Node& parent) {
  const auto screen = bundle->Load<engine::Template>(Join(ScriptLoader::PrefabPackage, name));
  if (!screen) return false;
  CallRegistry("AddAssetBundle", ToValues(bundle));
  engine::Node::Instantiate(screen->Root(), &parent);
  return true;
}

Coroutine LoadPackage(std::string name, BundleRef& bundle) {
  const std::string path = Join(HUResources::AssetBundleFolder(), name);
  Coroutine fetch = AssetBundleLoader::LoadByteAsset(engine::FileUrl(path), [&](const auto&, auto bytes) {
    try {
      if (bytes) bundle = engine::Bundle::Open(name, std::move(*bytes));
    } catch (const engine::BundleError& error) {
      engine::LogError(error.what());
    }
  });
  co_await fetch;
  if (!bundle) LogLoadFailure(name, path);
}

// The version that the stored manifest names, and no other: an interrupted update may have left a newer one, which
// belongs to a set that is not complete.
Coroutine LoadCache(std::string name, const UpdateManifest& stored, BundleRef& bundle) {
  const std::string folder = AssetBundleLoader::GetCache();
  if (const auto item = stored.Items.find(name); item != stored.Items.end()) {
    Coroutine load = AssetBundleLoader::LoadAssetBundle(folder, engine::CachedBundle{name, item->second.GetHash()}, 0,
                                                        [&](const auto&, BundleRef loaded) { bundle = loaded; });
    co_await load;
  }
  if (!bundle) LogLoadFailure(name, folder);
}

// Offers the completion the cached package, if there is a manifest of the cache, and failing that the shipped one.
Coroutine OfferPackage(std::string name, const std::optional<UpdateManifest>& stored, Completion completion,
                       bool& isTaken) {
  const auto offer = [&](BundleRef bundle) {
    try {
      isTaken = bundle && completion(bundle);
    } catch (const std::exception& error) {
      engine::LogError(error.what());  // A bad update must not keep the game from reaching the one that mends it.
    }
    if (bundle && !isTaken) bundle->Unload(/*destroyLoaded=*/true);
  };
  BundleRef bundle;
  if (stored) {
    Coroutine cached = LoadCache(name, *stored, bundle);
    co_await cached;
    offer(bundle);
    if (isTaken) co_return;
  }
  Coroutine shipped = LoadPackage(name, bundle);
  co_await shipped;
  offer(bundle);
}

void OnSceneUnloaded(const std::string& scene) {
  if (scene != kUpdateScene) return;
  engine::TheScene().onUnloaded.Disconnect(engine::Service<Subscription>());

  const auto bundles = OrDefault<std::vector<BundleRef>>(CallRegistry("Backup", {}));
  const auto scripts = std::ranges::find(bundles, ScriptLoader::ScriptPackage, &engine::Bundle::Name);
  if (scripts == bundles.end()) {
    StoredManifest::Forget();  // Or every later start would take the same set from the cache.
    return engine::App().Fail(fmt::format("the update cannot be used: it has no {}", ScriptLoader::ScriptPackage));
  }
  if (!LoadAssemblyOf(**scripts) && !LoadShippedAssembly()) return FailFor(ScriptLoader::ScriptPackage);
  engine::LogInfo("Reread Assembly");
  CallRegistry("AddRangeAssetBundle", ToValues(bundles));
}

}  // namespace

std::optional<std::string> ScriptLoader::GetPackageHash(std::string_view name) {
  const std::vector<engine::Hash128> versions = engine::BundleCache::Versions(name);
  if (versions.empty()) return std::nullopt;
  return versions.front().ToString();
}

void ScriptLoader::Expose(engine::Fields& fields) { fields("UpdateScriptName", UpdateScriptName); }

void ScriptLoader::OnEnable() {
  const engine::Owner subscription = engine::Service<Subscription>();
  engine::TheScene().onUnloaded.Disconnect(subscription);
  engine::TheScene().onUnloaded.Connect(subscription, OnSceneUnloaded);
}

void ScriptLoader::OnStart() { engine::StartCoroutine(this, Boot()); }

Coroutine ScriptLoader::Boot() {
  if (ScriptRuntime::IsInit()) CallRegistry("RemoveAllAssetBundle", ToValues(false));
  co_await engine::NextFrame();
  Coroutine load = Load();
  co_await load;
  Updateable::Attach();
}

Coroutine ScriptLoader::Load() {
  std::optional<UpdateManifest> local;
  const std::string path = Join(engine::TheDevice().application.shippedFolder, UpdateManifest::kFileName);
  Coroutine fetch = AssetBundleLoader::LoadTextAsset(
      engine::FileUrl(path),
      [&](const auto&, const auto& text) {
        if (text) local = UpdateManifest::Parse(*text);
      },
      UpdateManifest::kMostBytes);
  co_await fetch;
  if (!local) {
    engine::LogError("localManifest is null");
    FailFor(UpdateManifest::kFileName);
    co_return;
  }

  // The stored text is left for the update driver to clear.
  std::optional<UpdateManifest> stored = StoredManifest::Read();
  if (stored && stored->Version < local->Version) {
    engine::BundleCache::Clear();
    stored.reset();
  }

  bool hasScripts = false;
  Coroutine scripts = OfferPackage(std::string(ScriptPackage), stored, LoadScript, hasScripts);
  co_await scripts;
  bool hasScreen = false;
  const auto showScreen = [&](BundleRef bundle) {
    return hasScripts && LoadPrefab(bundle, UpdateScriptName, GetNode());
  };
  Coroutine screen = OfferPackage(std::string(PrefabPackage), stored, showScreen, hasScreen);
  co_await screen;
  if (!hasScreen) FailFor(hasScripts ? PrefabPackage : ScriptPackage);
}

}  // namespace ScriptBridge
