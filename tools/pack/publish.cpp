#include "pack/publish.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_manifest.h"
#include "engine/core/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kFolderName = engine::BundleManifest::kBundleName;
constexpr std::string_view kManifestName = "UpdateManifest.txt";

Json ListItems(const SealedBundles& bundles) {
  Json items = Json::object();
  for (const auto& [name, file] : bundles) {
    if (name == engine::BundleManifest::kBundleName) continue;
    items[name] = {{"Name", name},
                   {"Hash", engine::BundleHash(file)},
                   {"CRC", engine::BundleChecksum(file)},
                   {"Size", file.size()}};
  }
  return items;
}

// A player's cache is kept until the game brings a higher version. A clean build cannot know the last one, so new
// content is numbered by the clock: the seconds since 2020, which fit 32 bits until 2088.
int NextVersion(const Json& previous, const Json& items) {
  using namespace std::chrono;
  const int last = previous.is_object() ? previous.value("Version", 0) : 0;
  if (last > 0 && previous.value("Items", Json()) == items) return last;
  const auto sinceEpoch = duration_cast<seconds>(system_clock::now() - sys_days(2020y / January / 1));
  return std::max(last + 1, static_cast<int>(sinceEpoch.count()));
}

void WriteIfChanged(const fs::path& path, std::string_view content) {
  if (engine::ReadFile(path) != content) engine::WriteFile(path, content);
}

}  // namespace

int Publish(const fs::path& out, const SealedBundles& bundles, std::optional<int> version,
            const engine::SigningKey& key) {
  for (const auto& [name, file] : bundles) WriteIfChanged(out / kFolderName / name, file);
  for (const auto& entry : fs::directory_iterator(out / kFolderName)) {
    const std::string name = entry.path().filename();
    if (name.ends_with("_p") && !bundles.contains(name)) fs::remove(entry);
  }

  // The manifest comes last, so that it never lists what is not there yet.
  const fs::path path = out / kManifestName;
  const Json items = ListItems(bundles);
  if (!version) version = NextVersion(Json::parse(engine::ReadFile(path).value_or(""), nullptr, false), items);
  // The signature is of the compact text of the version and the items, in this order, which the game writes again.
  Json manifest{{"Version", *version}, {"Items", items}};
  manifest["Signature"] = key.Sign(kManifestName, manifest.dump());
  WriteIfChanged(path, manifest.dump(2) + '\n');
  return *version;
}

}  // namespace pack
