#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/bundle_seal.h"

namespace engine {

// An open bundle: assets by path, each made when it is first asked for. The engine owns it until it is unloaded. Paths
// include the bundle's own segment ("etc_p/click") and are matched by their AssetKey.
class Bundle final : public Object {
 public:
  // Opens the bytes of a bundle file, which must be the named bundle and signed for the BundleKey service; anything
  // else throws BundleError. A bundle of that name may be open already: templates then take their assets from this one.
  static Ref<Bundle> Open(std::string_view name, Bytes file);

  // The same for a file that is named like its bundle.
  static Ref<Bundle> OpenFile(const std::string& path);

  const std::string& Name() const { return _name; }

  // The paths of its assets, in order, as their sources spell them.
  std::vector<std::string> AssetNames() const;

  // Empty when there is no such asset or it is of another type.
  template <class T = Asset>
  Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(Find(path));
  }

  template <class T = Asset>
  std::vector<Ref<T>> LoadAll() {
    return Only<T>(FindAll());
  }

  // The asset and, for an atlas, its sprites after it: those of them that are of the type.
  template <class T = Asset>
  std::vector<Ref<T>> LoadWithSubAssets(std::string_view path) {
    return Only<T>(FindWithSubAssets(path));
  }

  // Destroys the bundle at once. The assets loaded from it go with it, or else stay as long as the engine does.
  void Unload(bool destroyLoaded);

 private:
  struct Slot {
    BundleEntry entry;
    std::unique_ptr<Asset> asset;
  };

  Bundle(std::string_view name, Bytes file);

  template <class T>
  static std::vector<Ref<T>> Only(const std::vector<Asset*>& assets) {
    std::vector<Ref<T>> matching;
    for (Asset* asset : assets) {
      if (T* typed = dynamic_cast<T*>(asset)) matching.emplace_back(typed);
    }
    return matching;
  }

  Asset* Find(std::string_view path);
  std::vector<Asset*> FindAll();
  std::vector<Asset*> FindWithSubAssets(std::string_view path);

  std::unique_ptr<Asset> Make(const BundleEntry& entry);
  std::unique_ptr<Sprite> MakeSprite(const SpriteRecord& record);

  std::string _name;
  std::shared_ptr<const Bytes> _file;  // Shared with the textures, which may outlive the bundle.
  std::vector<Slot> _slots;
  std::unordered_map<std::string, std::size_t> _slotByKey;
};

// The game's AssetSource: it looks in the last opened bundle that a path's first segment names.
class BundleAssets final : public AssetSource {
 public:
  Asset* FindAsset(std::string_view path) override;
};

// A path as look-ups compare it: ASCII letters in lower case, and backslashes as slashes.
std::string AssetKey(std::string_view path);

// The name of the bundle that holds a path.
std::string BundleNameOf(std::string_view path);

}  // namespace engine
