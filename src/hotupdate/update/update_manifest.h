#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/bundle_cache.h"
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
struct UpdateManifest {
  static constexpr std::string_view kFileName = "UpdateManifest.txt";

  // Nothing for a text that is no manifest. Names and hashes become paths, so one that is not plain spoils the whole.
  static std::optional<UpdateManifest> Parse(std::string_view json);
  std::string ToJson() const;

  // Whether it has that bundle in that version.
  bool Lists(const UpdateItem& item) const;

  int Version = 0;
  engine::OrderedMap<std::string, UpdateItem> Items;  // By name.
};

// The stored setting "Version": the last manifest whose bundles were all opened, and so went into the cache. A text
// that cannot be read counts as none, and a failed write is only logged; either costs a start no more than time.
namespace StoredManifest {

std::optional<UpdateManifest> Read();
void Write(const UpdateManifest& manifest);
void Forget();

}  // namespace StoredManifest

}  // namespace ScriptBridge
