/*
 * Gets a bundle from the cache or else over HTTP, with one Open step that both ways share. The
 * constructor settles a cache hit at once and otherwise starts the transfer. Poll must then be
 * called until it returns true, because a fetched file is checked, opened and stored only in
 * there.
 */
#include "engine/assets/bundle_request.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

BundleRequest::BundleRequest(const HttpRequest& source, Wanted wanted) : _wanted(std::move(wanted)) {
  if (_wanted.hash) OpenCached({_wanted.name, *_wanted.hash});
  _isDone = static_cast<bool>(_bundle);
  if (!_isDone) _transfer = Service<HttpClient>().Send(source);
}

bool BundleRequest::Poll() {
  // The flag is tested first because a bundle from the cache leaves no transfer to ask.
  if (_isDone || !_transfer->IsDone()) return _isDone;
  _error = _transfer->Error();
  if (_error.empty()) OpenFetched(_transfer->Body());
  return _isDone = true;
}

// The hash was checked when the file came in. Its checksum and its signature show what has happened to it since.
void BundleRequest::OpenCached(const CachedBundle& key) {
  try {
    if (std::optional<Bytes> file = BundleCache::Read(key)) _bundle = Open(std::move(*file));
  } catch (const BundleError& error) {
    // The bundle stays empty here, so the constructor goes on to fetch the file anew.
    LogWarning(fmt::format("{}. It is dropped from the cache", error.what()));
    BundleCache::Remove(key);
  }
}

void BundleRequest::OpenFetched(std::string_view file) {
  try {
    if (_wanted.hash && BundleHash(file) != _wanted.hash->ToString()) {
      throw BundleError(BundleError::Reason::WrongVersion, _wanted.name, "its hash is not the expected one");
    }
    _bundle = Open({AsBytes(file).begin(), AsBytes(file).end()});
    // Comes after Open, which throws for a refused file, so such a file never reaches the cache.
    if (_wanted.hash) BundleCache::Store({_wanted.name, *_wanted.hash}, file);
  } catch (const BundleError& error) {
    _error = error.what();
  } catch (const std::bad_alloc&) {
    // Running out of memory becomes an error text, so that Poll can still finish the request.
    _error = fmt::format("no memory is left to open the bundle {} of {} bytes", _wanted.name, file.size());
  }
}

Ref<Bundle> BundleRequest::Open(Bytes file) const {
  if (_wanted.checksum != 0 && BundleChecksum(AsText(file)) != _wanted.checksum) {
    throw BundleError(BundleError::Reason::WrongVersion, _wanted.name, "its checksum is not the expected one");
  }
  return Bundle::Open(_wanted.name, std::move(file));
}

}  // namespace engine
