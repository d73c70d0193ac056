#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hotupdate/update/update_manifest.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace test {

// A download server on loopback. It starts with the shipped data, and publishes what a test has changed:
//
//   server.Publish({{"scripts_p/hello.lua", "print('hello')"}});
//   setup.game.downloadServer = server.Address();
class UpdateServer {
 public:
  // The new content of files, by their paths under assets/.
  using Changes = std::map<std::string, std::string>;

  static constexpr const char* kManifestPath = "/download/talvik/Android/UpdateManifest.txt";
  static std::string BundlePath(const std::string& name) { return "/download/talvik/Android/AssetBundles/" + name; }

  // The game as it was built: a file under assets/, and the shipped manifest.
  static std::string Source(const std::string& path);
  static ScriptBridge::UpdateManifest Shipped();
  // The manifest with the signature of the build's key, as the packer gives it.
  static ScriptBridge::UpdateManifest Signed(ScriptBridge::UpdateManifest manifest);

  UpdateServer();

  const std::string& Address() const { return http.Address(); }

  // Packs the game's assets with these changes and all earlier ones, under the build's key, as the next version.
  void Publish(const Changes& changes);

  // What it serves.
  const ScriptBridge::UpdateManifest& Manifest() const { return _manifest; }
  // Signs it first.
  void SetManifest(ScriptBridge::UpdateManifest manifest);
  std::string BundleFile(const std::string& name) const;

  // Takes back an answer that a test has put in a file's place.
  void Restore(const std::string& path);

  // The bundles that were asked for since the last call.
  std::vector<std::string> TakeFetched();

 private:
  // The output of the last pack, or else the shipped file.
  std::optional<std::string> Read(const std::string& file) const;

  TempFolder _folder;
  ScriptBridge::UpdateManifest _manifest = Shipped();
  std::size_t _requestsTaken = 0;

 public:
  HttpServer http;  // Last, so that it stops before what it reads is gone.
};

}  // namespace test
