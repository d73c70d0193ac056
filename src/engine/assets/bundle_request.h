#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/ports/http.h"

namespace engine {

// Gets a bundle from a URL and opens it. With a hash it goes through the cache: a cached copy is opened at once and
// without a request, and a fetched one is kept. A file is neither opened nor kept before it has passed every check.
// Destroying the request calls it off.
class BundleRequest {
 public:
  struct Wanted {
    std::string name;
    std::optional<Hash128> hash;
    std::uint32_t checksum = 0;  // 0 is not checked.
  };

  BundleRequest(const HttpRequest& source, Wanted wanted);

  // Takes in what has arrived, and says whether the request is done.
  bool Poll();

  // A request that is done has either an error or a bundle.
  const std::string& Error() const { return _error; }
  Ref<Bundle> GetBundle() const { return _bundle; }

  // The cache's bytes do not count.
  std::int64_t ReceivedBytes() const { return _transfer ? _transfer->ReceivedBytes() : 0; }

 private:
  void OpenCached(const CachedBundle& key);
  void OpenFetched(std::string_view file);
  Ref<Bundle> Open(Bytes file) const;

  Wanted _wanted;
  std::unique_ptr<HttpTransfer> _transfer;
  Ref<Bundle> _bundle;
  std::string _error;
  bool _isDone = false;
};

}  // namespace engine
