/*
 * Fetches bundles, texts and byte blocks as coroutines that look at their request once a frame and
 * end by handing an error and a result to the callback. Every request is built by one helper, so
 * the same time limits hold for all. Bundle loads first wait until the cache is ready. Only the
 * load that is given a folder, a name and a hash touches the shared DownloadStatistics, and two
 * such loads at once would mix their counts.
 */
#include "hotupdate/update/asset_bundle_loader.h"

#include <fmt/core.h>

#include "engine/assets/bundle_request.h"
#include "engine/core/time.h"

namespace ScriptBridge::AssetBundleLoader {
namespace {

using engine::BundleRequest;
using engine::Coroutine;
using engine::HttpRequest;

// A server that trickles never stalls, so one that stays below this speed for so long is taken for lost as well. It is
// far below what any link that can bring the bundles in good time gives.
constexpr float kStallSeconds = 15;
constexpr float kSlowSeconds = 15;
constexpr std::int64_t kSlowestBytesPerSecond = 1024;

// Leaves mostBytes at its default. A caller that knows a tighter limit sets it on the returned
// request before sending it.
HttpRequest RequestFor(std::string url, HttpRequest::Method method = HttpRequest::Method::Get) {
  return {.method = method,
          .url = std::move(url),
          .stallSeconds = kStallSeconds,
          .slowSeconds = kSlowSeconds,
          .slowestBytesPerSecond = kSlowestBytesPerSecond};
}

// The speed is the gain since the last call over the time waited: from 300000 to 350000 bytes in
// 0.02 seconds gives 2500000 a second. A frame without gain keeps the last speed, so the display
// does not drop to 0 between packets. downloadSize must still hold the previous count when the
// gain is taken, so it is stored last.
void NoteProgress(std::int64_t receivedBytes, double seconds) {
  auto& statistics = engine::Service<DownloadStatistics>();
  const auto gained = static_cast<float>(receivedBytes - statistics.downloadSize);
  if (gained != 0 && seconds > 0) {
    statistics.downloadSpeed = static_cast<std::int64_t>(gained / static_cast<float>(seconds));
  }
  statistics.downloadSize = receivedBytes;
}

// The arguments are taken by value because they must outlive the caller's statement while the
// coroutine is suspended.
Coroutine FetchBundle(std::string url, BundleRequest::Wanted wanted, BundleCallback callback) {
  while (!engine::BundleCache::IsReady()) co_await engine::NextFrame();
  BundleRequest request(RequestFor(std::move(url)), std::move(wanted));
  while (!request.Poll()) co_await engine::NextFrame();
  if (callback) callback(request.Error(), request.GetBundle());
}

template <class Body>
Coroutine FetchBody(std::string url, std::int64_t mostBytes, Callback<std::optional<Body>> callback) {
  HttpRequest request = RequestFor(std::move(url));
  request.mostBytes = mostBytes;
  const auto transfer = engine::Service<engine::HttpClient>().Send(request);
  while (!transfer->IsDone()) co_await engine::NextFrame();
  if (!callback) co_return;
  if (transfer->HasFailed()) {
    callback(transfer->Error(), std::nullopt);
    co_return;
  }
  std::optional<Body> body;
  // The copy can be large, so running out of memory is reported as a failed load rather than
  // thrown into the awaiting task.
  try {
    body.emplace(transfer->Body().begin(), transfer->Body().end());
  } catch (const std::bad_alloc&) {
    callback(fmt::format("no memory is left for a copy of {} bytes", transfer->ReceivedBytes()), std::nullopt);
    co_return;
  }
  // Outside the try, so that a bad_alloc thrown by the callback itself does not call it a second
  // time.
  callback(std::nullopt, std::move(body));
}

}  // namespace

Coroutine LoadAssetBundle(std::string url, std::string assetBundleName, engine::Hash128 hash128, std::uint32_t CRC,
                          BundleCallback callback) {
  while (!engine::BundleCache::IsReady()) co_await engine::NextFrame();
  auto& statistics = engine::Service<DownloadStatistics>();
  // Starts the count anew, or the first gain would be measured against the previous bundle's size.
  statistics.downloadSize = 0;
  HttpRequest source = RequestFor(Join(url, assetBundleName));
  // A longer file could not have the hash, however long it went on.
  if (statistics.curDataSize > 0) source.mostBytes = statistics.curDataSize;
  BundleRequest request(source, {assetBundleName, hash128, CRC});
  // A request that is done at the first poll skips the loop, and downloadSize stays 0.
  for (bool isDone = request.Poll(); !isDone;) {
    const double before = engine::RealSeconds();
    co_await engine::NextFrame();
    const double waited = engine::RealSeconds() - before;
    isDone = request.Poll();
    // After an error the last good count and speed stay as they were.
    if (request.Error().empty()) NoteProgress(request.ReceivedBytes(), waited);
  }
  // Waits for the new bundle to be there, so that a failed load leaves the older versions in the
  // cache.
  if (request.GetBundle()) engine::BundleCache::ClearOtherVersions({assetBundleName, hash128});
  if (callback) callback(request.Error(), request.GetBundle());
}

Coroutine LoadAssetBundle(std::string url, std::string assetBundleName, std::uint32_t CRC, BundleCallback callback) {
  return FetchBundle(Join(url, assetBundleName), {.name = assetBundleName, .checksum = CRC}, std::move(callback));
}

Coroutine LoadAssetBundle(std::string url, engine::CachedBundle cached, std::uint32_t CRC, BundleCallback callback) {
  return FetchBundle(std::move(url), {cached.name, cached.hash, CRC}, std::move(callback));
}

Coroutine LoadAssetBundleManifest(std::string url, BundleCallback callback) {
  // For a URL ending in "/Bundles" the name is "Bundles", and the request goes to
  // "/Bundles/Bundles". An extension is cut off: "/Main.v2" gives "Main". Without a slash, rfind
  // gives npos, which plus 1 wraps to 0, and the whole URL is the segment.
  const std::string segment = url.substr(url.rfind('/') + 1);
  return LoadAssetBundle(url, segment.substr(0, segment.rfind('.')), 0, std::move(callback));
}

Coroutine LoadAssetBundleSize(std::string url, Callback<std::int64_t> callback) {
  // A HEAD request brings the headers alone, so the length is learnt without a download.
  const auto transfer = engine::Service<engine::HttpClient>().Send(RequestFor(url, HttpRequest::Method::Head));
  while (!transfer->IsDone()) co_await engine::NextFrame();
  if (callback) callback(transfer->Error(), transfer->HasFailed() ? -1 : transfer->ContentLength().value_or(0));
}

Coroutine LoadTextAsset(std::string url, Callback<std::optional<std::string>> callback, std::int64_t mostBytes) {
  return FetchBody<std::string>(std::move(url), mostBytes, std::move(callback));
}

Coroutine LoadByteAsset(std::string url, Callback<std::optional<engine::Bytes>> callback, std::int64_t mostBytes) {
  return FetchBody<engine::Bytes>(std::move(url), mostBytes, std::move(callback));
}

std::string Join(std::string_view folder, std::string_view name) {
  // "a" and "a/" with "b" both give "a/b". An empty folder gives "b", not "/b", which would be a
  // path from the root.
  return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string GetCache() {
  const std::vector<std::string> folders = engine::BundleCache::Folders();
  return folders.empty() ? "" : engine::FileUrl(folders.front());
}

}  // namespace ScriptBridge::AssetBundleLoader
