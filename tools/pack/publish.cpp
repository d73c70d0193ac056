#include "pack/publish.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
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

// The version of the published manifest, if it has one that a game could hold.
std::optional<int> PublishedVersion(const Json& previous) {
  const Json version = previous.is_object() ? previous.value(engine::ListingKey::kVersion, Json()) : Json();
  if (!version.is_number_unsigned()) return std::nullopt;  // The packer writes none below 0.
  const auto number = version.get<std::uint64_t>();
  if (!std::in_range<int>(number)) return std::nullopt;
  return static_cast<int>(number);
}

// A player keeps a set of bundles until the game brings a higher version, so new content must always have one. A clean
// build cannot know the last, and so numbers it by the clock: the seconds since 2020, which fit 32 bits until 2088.
int NextVersion(const fs::path& path, const Json& previous, const Json& items, std::optional<int> given) {
  using namespace std::chrono;
  constexpr int kHighest = std::numeric_limits<int>::max();
  const std::optional<int> last = PublishedVersion(previous);
  const bool isSame = last && previous.value(engine::ListingKey::kItems, Json()) == items;
  if (given) {
    if (last && *given < *last) {
      throw std::runtime_error(
          fmt::format("{}: the version {} is below the published {}, which players who hold it keep", path.string(),
                      *given, *last));
    }
    if (last && *given == *last && !isSame) {
      throw std::runtime_error(
          fmt::format("{}: the content has changed, and the version must rise above {}", path.string(), *last));
    }
    return *given;
  }
  if (isSame) return *last;
  if (last == kHighest) {
    throw std::runtime_error(
        fmt::format("{}: its version {} is the highest that a manifest can carry, and no new content can follow it",
                    path.string(), *last));
  }
  const auto sinceEpoch = duration_cast<seconds>(system_clock::now() - sys_days(2020y / January / 1));
  return std::max(last.value_or(0) + 1, static_cast<int>(std::min<std::int64_t>(sinceEpoch.count(), kHighest)));
}

void WriteIfChanged(const fs::path& path, std::string_view content) {
  if (engine::ReadFile(path) != content) engine::WriteFile(path, content);
}

}  // namespace

int Publish(const fs::path& out, const SealedBundles& bundles, std::optional<int> version,
            const engine::SigningKey& key) {
  // The version is settled first, so that a folder which cannot take this content is left as it was.
  const fs::path path = out / kManifestName;
  const Listing listing(bundles);
  const Json items = Json::parse(engine::SignedListing(0, listing.items)).at(engine::ListingKey::kItems);
  version = NextVersion(path, Json::parse(engine::ReadFile(path).value_or(""), nullptr, false), items, version);

  for (const auto& [name, file] : bundles) WriteIfChanged(out / kFolderName / name, file);
  for (const auto& entry : fs::directory_iterator(out / kFolderName)) {
    const std::string name = entry.path().filename();
    if (name.ends_with("_p") && !bundles.contains(name)) fs::remove(entry);
  }

  // The manifest comes last, so that it never lists what is not there yet. The game writes the same text again from
  // what it reads, and checks the signature against that.
  const std::string signedText = engine::SignedListing(*version, listing.items);
  Json manifest = Json::parse(signedText);
  manifest[engine::ListingKey::kSignature] = key.Sign(kManifestName, signedText);
  WriteIfChanged(path, manifest.dump(2) + '\n');
  return *version;
}

}  // namespace pack
