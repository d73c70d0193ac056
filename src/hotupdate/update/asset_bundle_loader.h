#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/coroutine.h"
#include "engine/ports/http.h"

namespace ScriptBridge {

// What the update screen shows of the bundle that is coming in. A service.
struct DownloadStatistics {
  std::int64_t downloadSpeed = 0;  // Bytes a second, over the last frame in which any arrived.
  std::int64_t downloadSize = 0;   // Bytes so far.
  std::int64_t curDataSize = 0;    // Bytes in all, by the manifest. The update driver sets it.
};

// Tasks that fetch one thing by its URL, remote or local, and hand the outcome to a callback, which may be empty. They
// neither throw nor retry. A request fails when nothing arrives for a while, or too little, but may take as long as it
// keeps moving.
namespace AssetBundleLoader {

// Missing or empty on success. The result of a failure is empty.
using ErrorText = std::optional<std::string>;
template <class Result>
using Callback = std::function<void(const ErrorText& error, Result result)>;
using BundleCallback = Callback<engine::Ref<engine::Bundle>>;

// A bundle of a folder, through the cache. This form alone writes the statistics, and on success drops the bundle's
// other versions from the cache. It takes no more than `curDataSize` bytes, unless that is 0. In every form a checksum
// of 0 is not checked, and the signature always is, and a bundle without a size of its own takes no more than
// engine::HttpRequest::kMostBytes.
engine::Coroutine LoadAssetBundle(std::string url, std::string assetBundleName, engine::Hash128 hash128,
                                  std::uint32_t CRC, BundleCallback callback);

// A bundle of a folder, past the cache.
engine::Coroutine LoadAssetBundle(std::string url, std::string assetBundleName, std::uint32_t CRC,
                                  BundleCallback callback);

// A cached bundle, or else the one at exactly that URL.
engine::Coroutine LoadAssetBundle(std::string url, engine::CachedBundle cached, std::uint32_t CRC,
                                  BundleCallback callback);

// The bundle that is named like its folder, and holds the folder's engine::BundleManifest.
engine::Coroutine LoadAssetBundleManifest(std::string url, BundleCallback callback);

// The length that the server announces: 0 when it announces none, and -1 on failure.
engine::Coroutine LoadAssetBundleSize(std::string url, Callback<std::int64_t> callback);

// A body past so many bytes fails as a lost connection does.
engine::Coroutine LoadTextAsset(std::string url, Callback<std::optional<std::string>> callback,
                                std::int64_t mostBytes = engine::HttpRequest::kMostBytes);
engine::Coroutine LoadByteAsset(std::string url, Callback<std::optional<engine::Bytes>> callback,
                                std::int64_t mostBytes = engine::HttpRequest::kMostBytes);

// Joins a folder and a name with one slash.
std::string Join(std::string_view folder, std::string_view name);

// The URL of the cache's folder; empty when it has none.
std::string GetCache();

}  // namespace AssetBundleLoader

}  // namespace ScriptBridge
