/*
 * Opens bundles and makes their assets on demand. Open hands the file to the constructor, which
 * unseals it and gives each entry a slot; Find looks a path up there, builds the asset on the
 * first request and returns the same one from then on. The open bundles belong to a shared
 * BundleStore, which BundleAssets searches by the first segment of a path. Unload takes a bundle
 * out of it and either destroys the loaded assets or leaves them to the store.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/core/files.h"
#include "engine/core/parse.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

struct BundleStore {
  std::vector<std::unique_ptr<Bundle>> open;  // In the order of opening.
  std::vector<std::unique_ptr<Asset>> kept;   // Loaded from bundles that have been unloaded since.
};

Bytes Copy(std::string_view data) { return {AsBytes(data).begin(), AsBytes(data).end()}; }

float WavSeconds(ByteView wav) {
  constexpr std::size_t kHeaderSize = 44;
  constexpr std::size_t kByteRateAt = 28;
  if (wav.size() <= kHeaderSize) return 0;
  // The byte rate is little-endian. At 176400 bytes a second, a file of 352844 bytes has 352800
  // past its header and lasts 2 seconds. A rate of 0 counts as 1 below, which avoids a division by
  // zero.
  const int bytesPerSecond = wav[kByteRateAt] | wav[kByteRateAt + 1] << 8 | wav[kByteRateAt + 2] << 16;
  return static_cast<float>(wav.size() - kHeaderSize) / static_cast<float>(std::max(bytesPerSecond, 1));
}

}  // namespace

Ref<Bundle> Bundle::Open(std::string_view name, Bytes file) {
  // A constructor that throws leaves the store untouched, since the bundle is added only once it
  // is complete.
  std::unique_ptr<Bundle> bundle(new Bundle(name, std::move(file)));
  return *Service<BundleStore>().open.emplace_back(std::move(bundle));
}

Ref<Bundle> Bundle::OpenFile(const std::string& path) {
  const std::string_view name = LastSegment(path);
  std::optional<Bytes> file = ReadBytes(path);
  if (!file) throw BundleError(BundleError::Reason::NotABundle, name, "cannot read " + path);
  return Open(name, std::move(*file));
}

// The file is shared because a texture reads its pixels from it and may do so after the bundle has
// gone.
Bundle::Bundle(std::string_view name, Bytes file) : _name(name), _file(std::make_shared<Bytes>(std::move(file))) {
  try {
    for (const BundleEntry& entry : ReadEntries(Unseal(name, AsText(*_file), Service<BundleKey>().publicKey))) {
      // The size before push_back is the new slot's index. If two paths have the same key, emplace
      // keeps the first.
      _slotByKey.emplace(AssetKey(entry.path), _slots.size());
      _slots.push_back({entry});
    }
  } catch (const ArchiveError& error) {
    throw BundleError(BundleError::Reason::Damaged, name, error.what());
  }
}

std::vector<std::string> Bundle::AssetNames() const {
  std::vector<std::string> names;
  for (const Slot& slot : _slots) {
    if (slot.entry.kind != EntryKind::Sheet) names.emplace_back(slot.entry.path);
  }
  return names;
}

void Bundle::Unload(bool destroyLoaded) {
  auto& store = Service<BundleStore>();
  for (Slot& slot : _slots) {
    if (slot.asset && !destroyLoaded) store.kept.push_back(std::move(slot.asset));
  }
  // This destroys the bundle itself, with the assets still in its slots, so nothing may use a
  // member after it.
  store.open.erase(std::ranges::find(store.open, this, &std::unique_ptr<Bundle>::get));
}

Asset* Bundle::Find(std::string_view path) {
  const auto found = _slotByKey.find(AssetKey(path));
  if (found == _slotByKey.end()) return nullptr;
  // The reference holds while Make runs, even when that loads a sheet from another slot, since
  // slots are added only in the constructor.
  Slot& slot = _slots[found->second];
  if (!slot.asset) slot.asset = Make(slot.entry);
  return slot.asset.get();
}

std::vector<Asset*> Bundle::FindAll() {
  std::vector<Asset*> assets;
  for (const std::string& path : AssetNames()) assets.push_back(Find(path));
  return assets;
}

std::vector<Asset*> Bundle::FindWithSubAssets(std::string_view path) {
  // An unknown path gives a list with a single null, which the cast below passes over.
  std::vector<Asset*> assets = {Find(path)};
  if (const auto* atlas = dynamic_cast<SpriteAtlas*>(assets.front())) {
    for (const auto& sprite : atlas->sprites) assets.push_back(sprite.get());
  }
  return assets;
}

std::unique_ptr<Asset> Bundle::Make(const BundleEntry& entry) {
  const std::string name(LastSegment(entry.path));
  switch (entry.kind) {
    case EntryKind::Sprite:
      return MakeSprite(ReadSprites(entry.data).at(0));
    case EntryKind::Atlas: {
      auto atlas = std::make_unique<SpriteAtlas>(name);
      for (const SpriteRecord& record : ReadSprites(entry.data)) atlas->sprites.push_back(MakeSprite(record));
      return atlas;
    }
    case EntryKind::Sheet: {
      const SheetReader sheet(entry.data);
      // The source keeps the file alive for the sheet's reader. It ignores the revision and hands
      // over everything, as a packed sheet does not change.
      return std::make_unique<Texture>(
          name, sheet.Width(), sheet.Height(),
          [sheet, keptAlive = _file](int, const PixelSink& sink) { sheet.ReadPixels(sink); });
    }
    case EntryKind::Sound: {
      auto clip = std::make_unique<AudioClip>(name);
      clip->wav = Copy(entry.data);
      clip->seconds = WavSeconds(clip->wav);
      return clip;
    }
    case EntryKind::Template:
      return std::make_unique<Template>(name, std::string(entry.data));
    case EntryKind::Scene:
      return std::make_unique<SceneAsset>(name, std::string(entry.data));
    case EntryKind::Text: {
      auto text = std::make_unique<TextAsset>(name);
      text->bytes = Copy(entry.data);
      return text;
    }
    case EntryKind::Manifest:
      return std::make_unique<BundleManifest>(entry.data);
  }
  return nullptr;  // A kind that only a later version of the game knows.
}

std::unique_ptr<Sprite> Bundle::MakeSprite(const SpriteRecord& record) {
  auto sprite = std::make_unique<Sprite>(record.name);
  sprite->texture = Load<Texture>(record.sheet);
  const Vec2 sheetSize(sprite->texture->Width(), sprite->texture->Height());
  const auto [x, y, width, height] = record.area;
  // An area of 128 by 128 at (256, 0) on a sheet of 512 by 1024 becomes (0.5, 0) to (0.75, 0.125).
  sprite->uv = {Vec2(x, y) / sheetSize, Vec2(x + width, y + height) / sheetSize};
  sprite->size = {record.size[0], record.size[1]};
  sprite->pivot = {record.pivot[0], record.pivot[1]};
  sprite->border = {record.border[0], record.border[1], record.border[2], record.border[3]};
  return sprite;
}

Asset* BundleAssets::FindAsset(std::string_view path) {
  const std::string name = BundleNameOf(path);
  const auto& open = Service<BundleStore>().open;
  // Of open bundles with the same name the one opened last is asked, and an older one is not tried
  // for paths that it lacks.
  const auto last = std::find_if(open.rbegin(), open.rend(), [&](const auto& each) { return each->Name() == name; });
  return last == open.rend() ? nullptr : (*last)->Load(path).get();
}

std::string AssetKey(std::string_view path) {
  std::string key = ToLowerAscii(path);
  std::ranges::replace(key, '\\', '/');
  return key;
}

// UI/Icons/a gives ui; a path without a separator is taken as a whole.
std::string BundleNameOf(std::string_view path) { return AssetKey(path.substr(0, path.find_first_of("/\\"))); }

}  // namespace engine
