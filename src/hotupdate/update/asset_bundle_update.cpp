#include "hotupdate/update/asset_bundle_update.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "hotupdate/update/asset_bundle_loader.h"
#include "shell/resources/hu_resources.h"

namespace ScriptBridge {
namespace {

using engine::Task;

std::string ShippedBundles() { return engine::FileUrl(HUResources::AssetBundleFolder()); }

// What a loader has reported.
template <class Result>
struct Outcome {
  AssetBundleLoader::Callback<Result> Receiver() {
    return [this](const AssetBundleLoader::ErrorText& reportedError, Result reported) {
      error = reportedError.value_or("");
      result = std::move(reported);
    };
  }

  std::string error;
  Result result;
};
using BundleOutcome = Outcome<engine::Ref<engine::Bundle>>;

// One attempt at a bundle, which is registered if it opens.
Task TryBundle(std::string folder, UpdateItem item, std::function<void(engine::Ref<engine::Bundle>)> onBundle,
               BundleOutcome& outcome) {
  // The speed line shows every bundle that is read, also a shipped one, and so each needs its size.
  engine::Service<DownloadStatistics>().curDataSize = item.Size;
  Task load = AssetBundleLoader::LoadAssetBundle(folder, item.Name, item.GetHash(), item.CRC, outcome.Receiver());
  co_await load;
  if (!outcome.result) co_return;
  HUResources::AddAssetBundle(outcome.result);
  if (onBundle) onBundle(outcome.result);
}

// For a cached bundle that cannot be had from anywhere else.
Task TryCachedOnce(UpdateItem item, std::function<void(engine::Ref<engine::Bundle>)> onBundle,
                   std::function<void()> onLost) {
  BundleOutcome outcome;
  Task attempt = TryBundle(AssetBundleLoader::GetCache(), item, onBundle, outcome);
  co_await attempt;
  if (outcome.result) co_return;
  engine::LogError(outcome.error);
  onLost();
}

void ClearCache() {
  engine::BundleCache::Clear();
  engine::LogInfo("ClearCache");
  StoredManifest::Forget();
}

}  // namespace

AssetBundleUpdate::AssetBundleUpdate(std::string_view remoteAddress, std::string_view localFolder) {
  SetRemoteAddress(remoteAddress);
  SetLocalPath(localFolder);
}

void AssetBundleUpdate::SetRemoteAddress(std::string_view remoteAddress) {
  RemoteAddress = fmt::format("http://{}", remoteAddress);
  RemoteAssetAddress = fmt::format("{}/{}", RemoteAddress, engine::TheDevice().application.platformName);
  RemoteAssetBundle = RemoteAssetAddress + "/AssetBundles/";
  RemoteAssetBundleConfig = fmt::format("{}/{}", RemoteAssetAddress, Manifest::kFileName);
}

void AssetBundleUpdate::SetLocalPath(std::string_view localFolder) {
  UpdateManifest = fmt::format("{}/{}", localFolder, Manifest::kFileName);
}

Task AssetBundleUpdate::Start(Callbacks callbacks) {
  Manifest remote;
  Task fetchRemote = LoadConfig(RemoteAssetBundleConfig, callbacks.onException, remote);
  co_await fetchRemote;
  Manifest local;
  Task fetchLocal = LoadConfig(UpdateManifest, callbacks.onException, local);
  co_await fetchLocal;

  std::optional<Manifest> stored = StoredManifest::Read();
  if (stored && stored->Version < local.Version) {
    ClearCache();
  } else if (stored && stored->Version >= remote.Version) {
    engine::LogInfo("Load From Cache");
    bool isWhole = true;
    Task cached = LoadCachePackage(*stored, remote, callbacks, isWhole);
    co_await cached;
    if (isWhole) co_return;
    ClearCache();
    stored.reset();
  }

  if (local.Version >= remote.Version) {
    engine::LogInfo("Load From Local");
    Task shipped = LoadLocalPackage(local, callbacks);
    co_await shipped;
    StoredManifest::Write(local);
    co_return;
  }

  if (!stored) {
    // Opening the shipped bundles caches them, so that only those which the server has changed are downloaded.
    Task shipped = LoadLocalPackage(local, {.onUpdate = callbacks.onUpdate, .onException = callbacks.onException});
    co_await shipped;
  }
  engine::LogInfo("Load From Remote");
  Task download = LoadRemotePackage(remote, callbacks);
  co_await download;
  StoredManifest::Write(remote);
}

Task AssetBundleUpdate::LoadLocalPackage(Manifest manifest, Callbacks callbacks) {
  BundleRef manifestBundle;
  Task open = LoadAssetBundleManifest(callbacks.onException, manifestBundle);
  co_await open;
  const auto dependencies = manifestBundle->Load<engine::BundleManifest>(engine::BundleManifest::kAssetName);

  HUResources::RemoveAllAssetBundle(/*isUnload=*/false);
  BundleQueue queue = CreateFixedLoading(manifest, callbacks, [&](UpdateItem item, OnBundle onBundle) {
    return LoadDependencies(item, onBundle, *dependencies, manifest);
  });
  Task run = queue.Handle();
  co_await run;
}

AssetBundleUpdate::BundleQueue AssetBundleUpdate::CreateFixedLoading(const Manifest& manifest,
                                                                     const Callbacks& callbacks,
                                                                     OnHandle<UpdateItem, BundleRef> handler) {
  BundleQueue queue;
  queue.OnComplete() = callbacks.onComplete;
  queue.OnUpdate() = [onUpdate = callbacks.onUpdate](const UpdateItem&, const BundleRef&, const LoadingItem& progress) {
    if (onUpdate) onUpdate(progress);
  };
  queue.OnHandle = std::move(handler);
  for (const auto& [name, item] : manifest.Items) queue.AddItem(item, [size = item.Size] { return size; });
  return queue;
}

Task AssetBundleUpdate::LoadConfig(std::string url, ErrorCallback onException, Manifest& result) {
  while (true) {
    Outcome<std::optional<std::string>> text;
    Task fetch = AssetBundleLoader::LoadTextAsset(url, text.Receiver());
    co_await fetch;
    if (text.result) {
      if (std::optional<Manifest> manifest = Manifest::Parse(*text.result)) {
        result = std::move(*manifest);
        co_return;
      }
      engine::LogError(*text.result);
      text.error = fmt::format("{} is no update manifest", url);
    }
    Task retry = AwaitRetry(text.error, onException);
    co_await retry;
  }
}

Task AssetBundleUpdate::LoadAssetBundleManifest(ErrorCallback onException, BundleRef& result) {
  while (true) {
    BundleOutcome outcome;
    Task load = AssetBundleLoader::LoadAssetBundleManifest(ShippedBundles(), outcome.Receiver());
    co_await load;
    result = outcome.result;
    if (result) co_return;
    Task retry = AwaitRetry(outcome.error, onException);
    co_await retry;
  }
}

// The server replaces what the cache has lost, if it still has that version. If it has not, no retry could ever
// succeed, and the stored set is given up. That is also the end of a set that was signed with another key.
Task AssetBundleUpdate::LoadCachePackage(const Manifest& stored, const Manifest& remote, Callbacks callbacks,
                                         bool& isWhole) {
  HUResources::RemoveAllAssetBundle(/*isUnload=*/false);
  BundleQueue queue;
  const auto giveUp = [&] {
    isWhole = false;
    queue.Cancel();
  };
  queue = CreateFixedLoading(stored, callbacks, [&](UpdateItem item, OnBundle onBundle) {
    if (!remote.Lists(item)) return TryCachedOnce(item, onBundle, giveUp);
    return LoadAssetBundle(AssetBundleLoader::GetCache(), item, onBundle, callbacks.onException);
  });
  Task run = queue.Handle();
  co_await run;
}

Task AssetBundleUpdate::LoadRemotePackage(const Manifest& remote, Callbacks callbacks) {
  HUResources::RemoveAllAssetBundle(/*isUnload=*/false);
  BundleQueue queue = CreateFixedLoading(remote, callbacks, [&](UpdateItem item, OnBundle onBundle) {
    return Download(item, onBundle, callbacks.onException);
  });
  Task run = queue.Handle();
  co_await run;
}

// The player is never asked about a shipped bundle.
Task AssetBundleUpdate::LoadDependencies(UpdateItem item, OnBundle onBundle, const engine::BundleManifest& dependencies,
                                         const Manifest& manifest) {
  for (const std::string& name : dependencies.AllDependencies(item.Name)) {
    Task load = LoadAssetBundle(ShippedBundles(), manifest.Items.at(name), nullptr, nullptr);
    co_await load;
  }
  Task load = LoadAssetBundle(ShippedBundles(), item, onBundle, nullptr);
  co_await load;
}

// The first failure quietly turns to the server.
Task AssetBundleUpdate::LoadAssetBundle(std::string folder, UpdateItem item, OnBundle onBundle,
                                        ErrorCallback onException) {
  if (HUResources::Contains(item.Name)) {
    if (onBundle) onBundle(nullptr);
    co_return;
  }
  while (true) {
    BundleOutcome outcome;
    Task attempt = TryBundle(folder, item, onBundle, outcome);
    co_await attempt;
    if (outcome.result) co_return;
    const bool wasRemote = std::exchange(folder, RemoteAssetBundle) == RemoteAssetBundle;
    Task retry = AwaitRetry(outcome.error, wasRemote ? onException : nullptr);
    co_await retry;
  }
}

Task AssetBundleUpdate::Download(UpdateItem item, OnBundle onBundle, ErrorCallback onException) {
  HUResources::RemoveAssetBundle(item.Name, /*isUnload=*/false);
  while (true) {
    BundleOutcome outcome;
    Task attempt = TryBundle(RemoteAssetBundle, item, onBundle, outcome);
    co_await attempt;
    if (outcome.result) co_return;
    Task retry = AwaitRetry(outcome.error, onException);
    co_await retry;
  }
}

// At least a frame passes, so that a step which fails at once cannot hold up the game.
Task AssetBundleUpdate::AwaitRetry(std::string error, ErrorCallback onException) {
  engine::LogError(error);
  if (onException) onException(error);
  do {
    co_await engine::NextFrame();
  } while (TryContinue && !TryContinue());
}

}  // namespace ScriptBridge
