#pragma once

#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

// Where templates and scenes find the assets that they name. In the game it is the open bundles; the packer puts one
// in their place that checks the names.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // The asset with that path, or null.
  virtual Asset* FindAsset(std::string_view path) = 0;

  // The same, and for "ATLAS:SPRITE" one sprite of an atlas.
  Asset* Resolve(std::string_view reference) {
    const std::size_t colon = reference.find(':');
    Asset* asset = FindAsset(reference.substr(0, colon));
    if (colon == std::string_view::npos) return asset;
    const auto* atlas = dynamic_cast<SpriteAtlas*>(asset);
    return atlas ? atlas->Find(reference.substr(colon + 1)) : nullptr;
  }
};

}  // namespace engine
