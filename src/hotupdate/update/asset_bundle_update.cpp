#include "hotupdate/update/asset_bundle_update.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "hotupdate/update/asset_bundle_loader.h"
#include "shell/resources/hu_resources.h"

namespace ScriptBridge {
namespace {

using engine::Coroutine;

// Between the attempts that nobody is asked about: long enough not to flood a server that is down, short enough that
// the start goes on soon after it is back.
constexpr float kQuietRetrySeconds = 1;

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

// A loader's error text, such as an HTTP status, with what could not be had, so that the line alone tells it.
std::string NamedFailure(std::string_view url, std::string_view error) { return fmt::format("{}: {}", url, error); }

// What a server sent in a manifest's place, as much as tells what it is: such as the login page of a hotel's network.
std::string Beginning(std::string_view text) {
  constexpr std::size_t kShownBytes = 200;
  return fmt::format("{} bytes: {:?}{}", text.size(), text.substr(0, kShownBytes),
                     text.size() > kShownBytes ? "..." : "");
}

// One attempt at a bundle, which is registered if it opens.
Coroutine TryBundle(std::string folder, UpdateItem item, std::function<void(engine::Ref<engine::Bundle>)> onBundle,
                    BundleOutcome& outcome) {
  // The speed line shows every bundle that is read, also a shipped one, and so each needs its size.
  engine::Service<DownloadStatistics>().curDataSize = item.Size;
  Coroutine load = AssetBundleLoader::LoadAssetBundle(folder, item.Name, item.GetHash(), item.CRC, outcome.Receiver());
  co_await load;
  if (!outcome.result) {
    outcome.error = NamedFailure(AssetBundleLoader::Join(folder, item.Name), outcome.error);
    co_return;
  }
  HUResources::AddAssetBundle(outcome.result);
  if (onBundle) onBundle(outcome.result);
}

// The job of a bundle that is passed over.
Coroutine Nothing() { co_return; }

// Nothing that the server says is used before its manifest shows the game's signature.
std::string SignatureRefusal(const std::string& url, const UpdateManifest& manifest) {
  return manifest.IsSigned() ? "" : fmt::format("{} does not carry the game's signature", url);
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
  RemoteAssetBundleConfig = fmt::format("{}/{}", RemoteAssetAddress, UpdateManifest::kFileName);
}

void AssetBundleUpdate::SetLocalPath(std::string_view localFolder) {
  LocalAssetBundleConfig = fmt::format("{}/{}", localFolder, UpdateManifest::kFileName);
}

Coroutine AssetBundleUpdate::Start(Callbacks callbacks) {
  UpdateManifest remote;
  const Refusal refuseUnsigned = [this](const UpdateManifest& manifest) {
    return SignatureRefusal(RemoteAssetBundleConfig, manifest);
  };
  Coroutine fetchRemote = LoadConfig(RemoteAssetBundleConfig, callbacks.onException, refuseUnsigned, remote);
  co_await fetchRemote;
  UpdateManifest local;
  Coroutine fetchLocal = LoadConfig(LocalAssetBundleConfig, callbacks.onException, nullptr, local);
  co_await fetchLocal;
  // Even one that we signed, if it is meant for another build: a set without a bundle that the game ships with cannot
  // start it.
  while (const std::optional<std::string> lacking = remote.FirstLacking(local)) {
    Coroutine retry = AwaitRetry(fmt::format("{} leaves out the bundle {}", RemoteAssetBundleConfig, *lacking),
                                 callbacks.onException);
    co_await retry;
    Coroutine again = LoadConfig(RemoteAssetBundleConfig, callbacks.onException, refuseUnsigned, remote);
    co_await again;
  }
  _remote = remote;

  std::optional<UpdateManifest> stored = StoredManifest::Read();
  if (stored && stored->Version < local.Version) {
    StoredManifest::ClearCache();
  } else if (stored && stored->Version >= remote.Version) {
    engine::LogInfo("Load From Cache");
    bool isLost = false;
    Coroutine cached = LoadCachePackage(*stored, callbacks, isLost);
    co_await cached;
    if (!isLost) co_return;
    StoredManifest::ClearCache();
    stored.reset();
  }

  if (local.Version >= remote.Version) {
    engine::LogInfo("Load From Local");
    Coroutine shipped = LoadLocalPackage(local, callbacks);
    co_await shipped;
    StoredManifest::Write(local);
    co_return;
  }

  if (!stored) {
    // Opening the shipped bundles caches them, so that only those which the server has changed are downloaded.
    Coroutine shipped =
        LoadShippedPackage(local, {.onUpdate = callbacks.onUpdate, .onException = callbacks.onException},
                           /*isDownloadNext=*/true);
    co_await shipped;
  }
  engine::LogInfo("Load From Remote");
  Coroutine download = LoadRemotePackage(remote, callbacks);
  co_await download;
  StoredManifest::Write(remote);
}

Coroutine AssetBundleUpdate::LoadLocalPackage(UpdateManifest manifest, Callbacks callbacks) {
  return LoadShippedPackage(std::move(manifest), std::move(callbacks), /*isDownloadNext=*/false);
}

Coroutine AssetBundleUpdate::LoadShippedPackage(UpdateManifest manifest, Callbacks callbacks, bool isDownloadNext) {
  BundleRef manifestBundle;
  Coroutine open = LoadAssetBundleManifest(callbacks.onException, manifestBundle);
  co_await open;
  const auto dependencies = manifestBundle->Load<engine::BundleManifest>(engine::BundleManifest::kAssetName);

  HUResources::RemoveAllAssetBundle(/*isUnload=*/false);
  BundleQueue queue = CreateFixedLoading(manifest, callbacks, [&](UpdateItem item, OnBundle onBundle) {
    return LoadDependencies(item, onBundle, *dependencies, manifest, callbacks.onException, isDownloadNext);
  });
  Coroutine run = queue.Handle();
  co_await run;
}

AssetBundleUpdate::BundleQueue AssetBundleUpdate::CreateFixedLoading(const UpdateManifest& manifest,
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

Coroutine AssetBundleUpdate::LoadConfig(std::string url, ErrorCallback onException, Refusal refusal,
                                        UpdateManifest& result) {
  while (true) {
    Outcome<std::optional<std::string>> text;
    Coroutine fetch = AssetBundleLoader::LoadTextAsset(url, text.Receiver(), UpdateManifest::kMostBytes);
    co_await fetch;
    if (!text.result) text.error = NamedFailure(url, text.error);
    if (text.result) {
      std::optional<UpdateManifest> manifest = UpdateManifest::Parse(*text.result);
      if (!manifest) {
        engine::LogError(Beginning(*text.result));
        text.error = fmt::format("{} is no update manifest", url);
      } else {
        text.error = refusal ? refusal(*manifest) : "";
        if (text.error.empty()) {
          result = std::move(*manifest);
          co_return;
        }
      }
    }
    Coroutine retry = AwaitRetry(text.error, onException);
    co_await retry;
  }
}

Coroutine AssetBundleUpdate::LoadAssetBundleManifest(ErrorCallback onException, BundleRef& result) {
  while (true) {
    BundleOutcome outcome;
    Coroutine load = AssetBundleLoader::LoadAssetBundleManifest(ShippedBundles(), outcome.Receiver());
    co_await load;
    result = outcome.result;
    if (result) co_return;
    Coroutine retry = AwaitRetry(NamedFailure(ShippedBundles(), outcome.error), onException);
    co_await retry;
  }
}

// The server replaces what the cache has lost, if it still has that version. If it has not, the stored set is given up:
// the bundles after the lost one are passed over, and neither progress nor completion is reported. That is also the end
// of a set that was signed with another key.
Coroutine AssetBundleUpdate::LoadCachePackage(const UpdateManifest& stored, Callbacks callbacks, bool& isLost) {
  HUResources::RemoveAllAssetBundle(/*isUnload=*/false);
  const Callbacks whileWhole{
      .onUpdate =
          [&isLost, onUpdate = callbacks.onUpdate](const LoadingItem& progress) {
            if (!isLost && onUpdate) onUpdate(progress);
          },
      .onComplete =
          [&isLost, onComplete = callbacks.onComplete] {
            if (!isLost && onComplete) onComplete();
          },
  };
  const std::string cache = AssetBundleLoader::GetCache();
  BundleQueue queue = CreateFixedLoading(stored, whileWhole, [&](UpdateItem item, OnBundle onBundle) {
    return isLost ? Nothing()
                  : LoadAssetBundle(cache, item, onBundle, callbacks.onException, /*isDownloadNext=*/false, isLost);
  });
  Coroutine run = queue.Handle();
  co_await run;
}

Coroutine AssetBundleUpdate::LoadRemotePackage(const UpdateManifest& remote, Callbacks callbacks) {
  HUResources::RemoveAllAssetBundle(/*isUnload=*/false);
  BundleQueue queue = CreateFixedLoading(remote, callbacks, [&](UpdateItem item, OnBundle onBundle) {
    return Download(item, onBundle, callbacks.onException);
  });
  Coroutine run = queue.Handle();
  co_await run;
}

Coroutine AssetBundleUpdate::LoadDependencies(UpdateItem item, OnBundle onBundle,
                                              const engine::BundleManifest& dependencies,
                                              const UpdateManifest& manifest, ErrorCallback onException,
                                              bool isDownloadNext) {
  for (const std::string& name : dependencies.AllDependencies(item.Name)) {
    Coroutine load = LoadShippedBundle(manifest.Items.at(name), nullptr, onException, isDownloadNext);
    co_await load;
  }
  Coroutine load = LoadShippedBundle(item, onBundle, onException, isDownloadNext);
  co_await load;
}

// A shipped bundle that the shipped folder fails to give is quietly asked of the server, if it has that version. With a
// download to come, a bundle that neither gives is left to that, which brings the server's version. Without one, the
// player is asked, as for any other step that fails: a damaged install must not wait without end.
Coroutine AssetBundleUpdate::LoadShippedBundle(UpdateItem item, OnBundle onBundle, ErrorCallback onException,
                                               bool isDownloadNext) {
  while (true) {
    bool isLost = false;
    Coroutine load = LoadAssetBundle(ShippedBundles(), item, onBundle, onException, isDownloadNext, isLost);
    co_await load;
    if (!isLost) co_return;
    if (isDownloadNext) {
      engine::LogInfo(fmt::format("{} is left to the download", item.Name));
      co_return;
    }
    Coroutine retry = AwaitRetry(
        fmt::format("The bundle {} is lost, and the server has not its version {} either", item.Name, item.Hash),
        onException);
    co_await retry;
  }
}

// A bundle of the shipped folder or of the cache. The first failure quietly turns to the server, if the server has that
// version; if it has not, no attempt could succeed, and the bundle is given up as lost. So it is too when the server
// fails to give it and a download is to come.
Coroutine AssetBundleUpdate::LoadAssetBundle(std::string folder, UpdateItem item, OnBundle onBundle,
                                             ErrorCallback onException, bool isDownloadNext, bool& isLost) {
  if (HUResources::Contains(item.Name)) {
    if (onBundle) onBundle(nullptr);
    co_return;
  }
  while (true) {
    BundleOutcome outcome;
    Coroutine attempt = TryBundle(folder, item, onBundle, outcome);
    co_await attempt;
    if (outcome.result) co_return;
    if (folder == RemoteAssetBundle && !isDownloadNext) {
      Coroutine retry = AwaitRetry(outcome.error, onException);
      co_await retry;
      continue;
    }
    engine::LogError(outcome.error);
    if (folder == RemoteAssetBundle || (_remote && !_remote->Lists(item))) {
      isLost = true;
      co_return;
    }
    folder = RemoteAssetBundle;
  }
}

Coroutine AssetBundleUpdate::Download(UpdateItem item, OnBundle onBundle, ErrorCallback onException) {
  HUResources::RemoveAssetBundle(item.Name, /*isUnload=*/false);
  while (true) {
    BundleOutcome outcome;
    Coroutine attempt = TryBundle(RemoteAssetBundle, item, onBundle, outcome);
    co_await attempt;
    if (outcome.result) co_return;
    Coroutine retry = AwaitRetry(outcome.error, onException);
    co_await retry;
  }
}

// A failure that is put to the player waits for the gate. One that is not, or that has no gate to wait for, waits a
// while, so that a step which fails at once neither spins nor floods the server.
Coroutine AssetBundleUpdate::AwaitRetry(std::string error, ErrorCallback onException) {
  engine::LogError(error);
  if (onException) onException(error);
  if (onException && TryContinue) {
    co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(kQuietRetrySeconds);
  }
  while (TryContinue && !TryContinue()) co_await engine::NextFrame();
}

}  // namespace ScriptBridge
