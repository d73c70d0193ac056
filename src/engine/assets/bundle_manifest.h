#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// Says which bundles of a folder need which others. It is the one asset of the bundle that is named like the folder.
class BundleManifest final : public Asset {
 public:
  static constexpr std::string_view kBundleName = "AssetBundles";
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  // For each bundle, the others that its templates and scenes refer to.
  using References = std::map<std::string, std::set<std::string>, std::less<>>;

  // The stored form, and back.
  static std::string Write(const References& references);
  explicit BundleManifest(std::string_view stored);

  // Direct and indirect, each once and after its own. Bundles may refer to each other; the named one is never listed.
  std::vector<std::string> AllDependencies(std::string_view bundle) const;

 private:
  void Collect(std::string_view bundle, std::set<std::string_view>& seen, std::vector<std::string>& found) const;

  References _references;
};

}  // namespace engine
