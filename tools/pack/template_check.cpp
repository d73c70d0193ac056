#include "pack/template_check.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/bundle.h"
#include "engine/core/parse.h"
#include "engine/scene/template.h"
#include "pack/parallel.h"

namespace pack {
namespace {

using engine::EntryKind;

// An empty asset of the right type, which is all that a template's field asks for.
std::unique_ptr<engine::Asset> MakeStandIn(const AssetDraft& asset) {
  const std::string name(engine::LastSegment(asset.path));
  switch (asset.kind) {
    case EntryKind::Sprite:
      return std::make_unique<engine::Sprite>(name);
    case EntryKind::Atlas: {
      auto atlas = std::make_unique<engine::SpriteAtlas>(name);
      for (const SpriteDraft& each : asset.sprites) {
        atlas->sprites.push_back(std::make_unique<engine::Sprite>(each.name));
      }
      return atlas;
    }
    case EntryKind::Sound:
      return std::make_unique<engine::AudioClip>(name);
    case EntryKind::Template:
      return std::make_unique<engine::Template>(name, asset.data);
    case EntryKind::Scene:
      return std::make_unique<engine::SceneAsset>(name, asset.data);
    default:
      return std::make_unique<engine::TextAsset>(name);
  }
}

// Knows the assets that are about to be packed, and remembers the bundles of those that it is asked for.
class Catalogue final : public engine::AssetSource {
 public:
  explicit Catalogue(const std::vector<BundleDraft>& bundles) {
    for (const BundleDraft& bundle : bundles) {
      // All bundles go in before the first build, because a template may draw on a bundle later in
      // the list. Of two paths with the same key, the later asset replaces the earlier.
      for (const AssetDraft& asset : bundle.assets) _assets[engine::AssetKey(asset.path)] = MakeStandIn(asset);
    }
  }

  engine::Asset* FindAsset(std::string_view path) override {
    const auto found = _assets.find(engine::AssetKey(path));
    if (found == _assets.end()) return nullptr;
    // Only a lookup that succeeds counts as a dependency.
    _bundlesAskedFor.insert(engine::BundleNameOf(path));
    return found->second.get();
  }

  std::set<std::string> TakeBundlesAskedFor() { return std::exchange(_bundlesAskedFor, {}); }

 private:
  std::map<std::string, std::unique_ptr<engine::Asset>> _assets;
  std::set<std::string> _bundlesAskedFor;
};

}  // namespace

engine::BundleManifest::References CheckTemplates(const std::vector<BundleDraft>& bundles) {
  Catalogue catalogue(bundles);
  engine::BundleManifest::References references;
  std::vector<std::string> faults;
  for (const BundleDraft& bundle : bundles) {
    for (const AssetDraft& asset : bundle.assets) {
      if (asset.kind != EntryKind::Template && asset.kind != EntryKind::Scene) continue;
      try {
        engine::BuildPrototype(engine::LastSegment(asset.path), asset.data, catalogue);
      } catch (const std::runtime_error& error) {
        // An error ends the build of this asset only.
        faults.push_back(fmt::format("{}: {}", asset.file, error.what()));
      }
    }
    // Taking the record empties it for the next bundle. If the templates of bundle a asked for
    // assets of a and b, the entry for a ends as just b.
    references[bundle.name] = catalogue.TakeBundlesAskedFor();
    references[bundle.name].erase(bundle.name);
  }
  if (!faults.empty()) throw PackError(faults);
  return references;
}

}  // namespace pack
