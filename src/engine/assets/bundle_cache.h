#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"

namespace engine {

// What tells the versions of a bundle apart; see BundleHash.
class Hash128 {
 public:
  // Nothing for a text that is not 32 hexadecimal digits.
  static std::optional<Hash128> Parse(std::string_view text);

  // In lower case.
  const std::string& ToString() const { return _digits; }

  bool operator==(const Hash128&) const = default;

 private:
  explicit Hash128(std::string digits) : _digits(std::move(digits)) {}

  std::string _digits;
};

// One version of one bundle.
struct CachedBundle {
  std::string name;
  Hash128 hash;
};

// Whether a bundle's name is safe in a path and in a URL, by the rule below. The game refuses a manifest that lists
// any other name, and the packer a folder that would give one.
bool IsPlainBundleName(std::string_view name);
inline constexpr std::string_view kPlainBundleNameRule = R"(ASCII letters, digits and "_-.", with no point in front)";

}  // namespace engine

// The bundle files that are kept between starts, under the device's cache folder. Anyone may delete them at any time,
// so nothing here fails: what cannot be read is not there, and what cannot be written is not kept. The cache does not
// look into its files; BundleRequest does.
namespace engine::BundleCache {

// It is ready once there is a device. It has one folder, or none on a device without a cache folder.
bool IsReady();
std::vector<std::string> Folders();

// In the order of their digits.
std::vector<Hash128> Versions(std::string_view name);

// A file is stored whole or not at all.
std::optional<Bytes> Read(const CachedBundle& bundle);
void Store(const CachedBundle& bundle, std::string_view file);

void Remove(const CachedBundle& bundle);
void ClearOtherVersions(const CachedBundle& kept);
void Clear();

}  // namespace engine::BundleCache
