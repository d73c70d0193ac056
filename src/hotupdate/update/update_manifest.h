#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle_cache.h"
#include "engine/assets/bundle_listing.h"
#include "engine/core/ordered_map.h"

namespace ScriptBridge {

// One bundle of a manifest.
struct UpdateItem {
  // Throws unless Hash is 32 hexadecimal digits, as it is in every parsed manifest.
  engine::Hash128 GetHash() const { return engine::Hash128::Parse(Hash).value(); }

  std::string Name;
  std::string Hash;
  std::uint32_t CRC = 0;
  std::int64_t Size = 0;  // Bytes.
};

// A numbered set of bundles. The shipped data, the download server and the stored settings each hold one, as JSON.
// The packer signs it with the key of the bundles, under the file's name, since the download server is not trusted.
struct UpdateManifest {
  static constexpr std::string_view kFileName = engine::kListingFileName;
  // What a fetched manifest may hold: some five hundred times the shipped one, which lists a dozen bundles in 2 KB.
  static constexpr std::int64_t kMostBytes = std::int64_t{1} << 20;

  // Nothing for a text that is no manifest. Names and hashes become paths, so one that is not plain spoils the whole.
  // The signature is taken as it stands: IsSigned tells whether it holds.
  static std::optional<UpdateManifest> Parse(std::string_view json);
  // The version and the items, compact and in their order: what the signature is of, as engine::SignedListing writes
  // it.
  std::string ToJson() const;
  // The same with the signature, as the manifest is stored. Older games read it as they read the other.
  std::string ToSignedJson() const;

  // Whether the signature is one of the game's own key, for this version and these items.
  bool IsSigned() const;
  // Whether it has that bundle in that version.
  bool Lists(const UpdateItem& item) const;
  // The first bundle of the other manifest of which it lists no version at all.
  std::optional<std::string> FirstLacking(const UpdateManifest& other) const;

  int Version = 0;
  engine::OrderedMap<std::string, UpdateItem> Items;  // By name.
  std::string Signature;                              // Hexadecimal, or empty where there is none.
};

// The stored setting "Version": the last manifest whose bundles were all opened, and so went into the cache. Its
// signature is checked at every start, as are the cached bundles against it. A failed write is only logged; it costs a
// start no more than time.
namespace StoredManifest {

// A text that is no manifest, or none that the game signed, is forgotten with the cache: nothing can say what of that
// is sound, and the shipped set always is.
std::optional<UpdateManifest> Read();
void Write(const UpdateManifest& manifest);
void Forget();
// Forgets the manifest together with the cache that it describes.
void ClearCache();

}  // namespace StoredManifest

}  // namespace ScriptBridge
