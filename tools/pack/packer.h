#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "engine/assets/bundle_seal.h"

// Turns a folder of asset sources into signed bundles and their manifests. The same sources and key always give the
// same bundles. docs/assets.md describes what goes in and what comes out.
namespace pack {

struct PackOptions {
  std::filesystem::path assets;
  std::filesystem::path out;
  std::filesystem::path cache;  // Where rendered pictures and sounds are kept between runs; empty for nowhere.
  std::optional<int> version;   // By default it rises whenever the content changes.
};

struct PackReport {
  int version = 0;
  std::size_t bundles = 0;
  std::size_t bytes = 0;
  int rendered = 0;  // The pictures and sounds that the cache did not have.
};

// Templates may use the types in the ComponentRegistry service. A fault in the sources throws a std::runtime_error that
// names the file, and leaves the output as it was.
PackReport Pack(const PackOptions& options, const engine::SigningKey& key);

}  // namespace pack
