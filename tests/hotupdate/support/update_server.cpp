/*
 * Answers the game's download requests from a folder of its own, and falls back to the shipped
 * data for files that are not there. Publish packs changed assets into that folder as the next
 * version, while SetManifest replaces the manifest alone; both sign with the build's key. Requests
 * are read from disk as they arrive, so a change counts from the next download on.
 */
#include "hotupdate/support/update_server.h"

#include "app/components.h"
#include "app/options.h"
#include "engine/core/service.h"
#include "pack/packer.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using ScriptBridge::UpdateManifest;

constexpr std::string_view kRoot = "/download/talvik/Android/";

engine::SigningKey BuildKey() { return engine::SigningKey::FromPem(engine::ReadFile(TALVIK_SIGNING_KEY_FILE).value()); }

}  // namespace

std::string UpdateServer::Source(const std::string& path) {
  return engine::ReadFile(fs::path(TALVIK_ASSETS) / path).value();
}

UpdateManifest UpdateServer::Shipped() {
  const fs::path file = app::Options().ShippedFolder() / UpdateManifest::kFileName;
  return UpdateManifest::Parse(engine::ReadFile(file).value()).value();
}

UpdateManifest UpdateServer::Signed(UpdateManifest manifest) {
  manifest.Signature = BuildKey().Sign(UpdateManifest::kFileName, manifest.ToJson());
  return manifest;
}

UpdateServer::UpdateServer() { Restore(""); }

// Changes add up: the assets are copied on the first call only, and later calls write into the
// same copy, never into the source tree.
void UpdateServer::Publish(const Changes& changes) {
  const fs::path assets = _folder.Path() / "assets";
  if (!fs::exists(assets)) fs::copy(TALVIK_ASSETS, assets, fs::copy_options::recursive);
  for (const auto& [path, content] : changes) engine::WriteFile(assets / path, content);

  app::RegisterComponents(engine::Service<engine::ComponentRegistry>());
  // Counts on from the current manifest, including one given to SetManifest: after version 7 this
  // packs version 8.
  pack::Pack({assets, _folder.Path() / "out", TALVIK_RENDER_CACHE, _manifest.Version + 1}, BuildKey());
  _manifest = UpdateManifest::Parse(Read(std::string(UpdateManifest::kFileName)).value()).value();
}

void UpdateServer::SetManifest(UpdateManifest manifest) {
  _manifest = Signed(std::move(manifest));
  _folder.Write(fs::path("out") / UpdateManifest::kFileName, _manifest.ToSignedJson());
}

std::string UpdateServer::BundleFile(const std::string& name) const { return Read("AssetBundles/" + name).value(); }

// Puts the normal answer back for a path whose handler a test has replaced. The handler captures
// this, so the server object must not move while http can call it.
void UpdateServer::Restore(const std::string& path) {
  http.Handle(path, [this](const HttpServer::Request& request) -> HttpServer::Answer {
    const auto file = request.path.starts_with(kRoot) ? Read(request.path.substr(kRoot.size())) : std::nullopt;
    if (!file) return {.status = 404};
    return {*file};
  });
}

std::vector<std::string> UpdateServer::TakeFetched() {
  // Only paths below the bundle folder are returned, with that prefix cut off.
  const std::string folder = BundlePath("");
  std::vector<std::string> names;
  // The position also moves past requests that are not for bundles, so each call reports just what
  // came since the last one.
  for (const auto requests = http.Requests(); _requestsTaken < requests.size(); ++_requestsTaken) {
    const std::string& path = requests[_requestsTaken].path;
    if (path.starts_with(folder)) names.push_back(path.substr(folder.size()));
  }
  return names;
}

// Empty if neither folder has the file, which the handler answers with 404.
std::optional<std::string> UpdateServer::Read(const std::string& file) const {
  std::optional<std::string> packed = engine::ReadFile(_folder.Path() / "out" / file);
  return packed ? packed : engine::ReadFile(app::Options().ShippedFolder() / file);
}

}  // namespace test
