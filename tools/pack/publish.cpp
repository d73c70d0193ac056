#include "pack/publish.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_listing.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/core/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kFolderName = engine::BundleManifest::kBundleName;
constexpr std::string_view kManifestName = engine::kListingFileName;

// The bundles, by name, as the manifest lists them.
struct Listing {
  explicit Listing(const SealedBundles& bundles) {
    hashes.reserve(bundles.size());  // So that the views into them hold.
    for (const auto& [name, file] : bundles) {
      if (name == engine::BundleManifest::kBundleName) continue;
      items.push_back(
          {name, hashes.emplace_back(engine::BundleHash(file)), engine::BundleChecksum(file), std::ssize(file)});
    }
  }

  std::vector<std::string> hashes;
  std::vector<engine::ListedBundle> items;
};

// A player's cache is kept until the game brings a higher version. A clean build cannot know the last one, so new
// content is numbered by the clock: the seconds since 2020, which fit 32 bits until 2088.
int NextVersion(const Json& previous, const Json& items) {
  using namespace std::chrono;
  const int last = previous.is_object() ? previous.value(engine::ListingKey::kVersion, 0) : 0;
  if (last > 0 && previous.value(engine::ListingKey::kItems, Json()) == items) return last;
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
  const Listing listing(bundles);
  if (!version) {
    const Json items = Json::parse(engine::SignedListing(0, listing.items)).at(engine::ListingKey::kItems);
    version = NextVersion(Json::parse(engine::ReadFile(path).value_or(""), nullptr, false), items);
  }
  // The game writes the same text again from what it reads, and checks the signature against that.
  const std::string signedText = engine::SignedListing(*version, listing.items);
  Json manifest = Json::parse(signedText);
  manifest[engine::ListingKey::kSignature] = key.Sign(kManifestName, signedText);
  WriteIfChanged(path, manifest.dump(2) + '\n');
  return *version;
}

}  // namespace pack
