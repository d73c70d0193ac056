#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "hotupdate/update/loading.h"
#include "hotupdate/update/update_manifest.h"

namespace ScriptBridge {

// One run of the update. It compares the download server's manifest with the shipped and the stored one, and opens and
// registers every bundle of the newest: from the cache, from the shipped folder or from the server. The server's
// manifest is used only with the game's signature, and only if it lists every shipped bundle. A step that fails is put
// to the player and tried again, but for a bundle of the cache or the shipped folder, which the server quietly stands
// in for, and which is left to a download if one is to come. docs/updates.md has the decision as a table. The driver
// must outlive its tasks.
class AssetBundleUpdate {
 public:
  using ErrorCallback = std::function<void(const std::string& error)>;

  // Each may be empty.
  struct Callbacks {
    std::function<void(const LoadingItem&)> onUpdate;  // After each bundle.
    std::function<void()> onComplete;                  // Once, when the last bundle of the last phase is open.
    ErrorCallback onException;                         // For each failure that the player should decide on.
  };

  // The address is HOST:PORT and a path; the folder is the URL of the shipped data.
  AssetBundleUpdate(std::string_view remoteAddress, std::string_view localFolder);
  void SetRemoteAddress(std::string_view remoteAddress);
  void SetLocalPath(std::string_view localFolder);

  // The whole update, and its phase that opens the shipped bundles.
  engine::Coroutine Start(Callbacks callbacks);
  engine::Coroutine LoadLocalPackage(UpdateManifest manifest, Callbacks callbacks);

  // The server: its root, this platform's folder in that, and there the folder of the bundles and the manifest.
  std::string RemoteAddress;
  std::string RemoteAssetAddress;
  std::string RemoteAssetBundle;
  std::string RemoteAssetBundleConfig;

  // The shipped manifest.
  std::string LocalAssetBundleConfig;

  // While this is set and gives false, a failed step waits.
  std::function<bool()> TryContinue;

 private:
  using BundleRef = engine::Ref<engine::Bundle>;
  using BundleQueue = FixedLoading<UpdateItem, BundleRef>;
  using OnBundle = std::function<void(BundleRef)>;
  // Why a manifest may not be used; empty when it may.
  using Refusal = std::function<std::string(const UpdateManifest&)>;

  static BundleQueue CreateFixedLoading(const UpdateManifest& manifest, const Callbacks& callbacks,
                                        OnHandle<UpdateItem, BundleRef> handler);

  // The steps. What they take by reference belongs to the task that awaits them.
  engine::Coroutine LoadConfig(std::string url, ErrorCallback onException, Refusal refusal, UpdateManifest& result);
  engine::Coroutine LoadAssetBundleManifest(ErrorCallback onException, BundleRef& result);
  engine::Coroutine LoadShippedPackage(UpdateManifest manifest, Callbacks callbacks, bool isDownloadNext);
  engine::Coroutine LoadCachePackage(const UpdateManifest& stored, Callbacks callbacks, bool& isLost);
  engine::Coroutine LoadRemotePackage(const UpdateManifest& remote, Callbacks callbacks);
  engine::Coroutine LoadDependencies(UpdateItem item, OnBundle onBundle, const engine::BundleManifest& dependencies,
                                     const UpdateManifest& manifest, ErrorCallback onException, bool isDownloadNext);
  engine::Coroutine LoadShippedBundle(UpdateItem item, OnBundle onBundle, ErrorCallback onException,
                                      bool isDownloadNext);
  engine::Coroutine LoadAssetBundle(std::string folder, UpdateItem item, OnBundle onBundle, ErrorCallback onException,
                                    bool isDownloadNext, bool& isLost);
  engine::Coroutine Download(UpdateItem item, OnBundle onBundle, ErrorCallback onException);

  // Logs a failure, reports it, and waits until the step may be tried again.
  engine::Coroutine AwaitRetry(std::string error, ErrorCallback onException);

  // What the server has, once Start has fetched its manifest. Before that, it is asked for anything.
  std::optional<UpdateManifest> _remote;
};

}  // namespace ScriptBridge
