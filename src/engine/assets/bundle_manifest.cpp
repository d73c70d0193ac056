/*
 * Keeps the references between bundles as JSON and answers for indirect ones with a depth-first
 * walk through them.
 */
#include "engine/assets/bundle_manifest.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string BundleManifest::Write(const References& references) { return nlohmann::json(references).dump(); }

BundleManifest::BundleManifest(std::string_view stored)
    : Asset(std::string(kAssetName)), _references(nlohmann::json::parse(stored).get<References>()) {}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
  // Starting with the asked bundle in the set ends any cycle that leads back to it and keeps it
  // out of the result.
  std::set<std::string_view> seen = {bundle};
  std::vector<std::string> found;
  Collect(bundle, seen, found);
  return found;
}

void BundleManifest::Collect(std::string_view bundle, std::set<std::string_view>& seen,
                             std::vector<std::string>& found) const {
  const auto references = _references.find(bundle);
  if (references == _references.end()) return;
  for (const std::string& needed : references->second) {
    if (!seen.insert(needed).second) continue;
    Collect(needed, seen, found);
    // Added only after its own needs: if a needs b and b needs c, asking for a gives c, then b.
    found.push_back(needed);
  }
}

}  // namespace engine
