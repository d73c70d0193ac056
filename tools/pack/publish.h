#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/bundle_seal.h"

// Writes bundles in the layout that the game's data folder and the download server share: "UpdateManifest.txt" beside
// the folder "AssetBundles". The manifest is signed with the key of the bundles.
namespace pack {

// Bundle files by their names.
using SealedBundles = std::map<std::string, std::string>;

// Leaves unchanged files alone, removes the bundles that are no more, and returns the manifest's version. Unless one is
// given, that is the folder's present version while no bundle has changed, and otherwise a higher one.
int Publish(const std::filesystem::path& out, const SealedBundles& bundles, std::optional<int> version,
            const engine::SigningKey& key);

}  // namespace pack
