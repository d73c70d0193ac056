/*
 * Turns a bundle's rendered sprites and other data into the text of its entries. Assembler first
 * sorts the sprites into groups that may share sheets. It then lays out and writes each group's
 * sheets, noting where each sprite went, and last writes the assets, whose sprite records come
 * from those notes. Sheets must therefore be done before assets.
 */
#include "pack/bundle_content.h"

#include <deque>
#include <map>

#include <fmt/format.h>

#include "pack/patch.h"

namespace pack {
namespace {

using engine::EntryKind;

// Margins count towards this limit. A patch of exactly 640 by 640 still shares.
constexpr int kLargestSharingPixels = 640 * 640;

// Sprites with the same answer share sheets. A sheet is decoded within the frame that first shows it, so it should hold
// no more than what is used together.
std::string SheetGroup(const AssetDraft& asset, const SpriteDraft& sprite) {
  const auto [width, height] = PatchSize(sprite.picture);
  if (width * height > kLargestSharingPixels) return fmt::format("{}:{}", asset.path, sprite.name);
  return asset.kind == EntryKind::Sprite ? "sprites" : asset.path;
}

// Serves for one bundle, as its entries and records are never cleared.
class Assembler {
 public:
  std::string Assemble(const BundleDraft& bundle) {
    std::map<std::string, std::vector<const SpriteDraft*>> groups;
    for (const AssetDraft& asset : bundle.assets) {
      for (const SpriteDraft& sprite : asset.sprites) groups[SheetGroup(asset, sprite)].push_back(&sprite);
    }
    for (const auto& [group, sprites] : groups) AddSheets(group, sprites);
    for (const AssetDraft& asset : bundle.assets) AddAsset(asset);
    return engine::WriteEntries(_entries);
  }

 private:
  void AddSheets(const std::string& group, const std::vector<const SpriteDraft*>& sprites) {
    std::vector<Size> sizes;
    for (const SpriteDraft* sprite : sprites) sizes.push_back(PatchSize(sprite->picture));
    const SheetLayout layout = LayOutSheets(sizes);

    std::map<std::string, std::vector<engine::Patch>> sheets;
    for (size_t index = 0; index < sprites.size(); ++index) {
      const SpriteDraft& sprite = *sprites[index];
      const Picture& picture = sprite.picture;
      const auto [number, x, y] = layout.placements[index];
      const auto [width, height] = sizes[index];
      const std::string sheet = fmt::format("{}:{}", group, number);
      sheets[sheet].push_back({{x, y, width, height}, sprite.patch});
      _records[&sprite] = {
          .name = sprite.name,
          .sheet = sheet,
          .area = {x + kPatchMargin, y + kPatchMargin, width - 2 * kPatchMargin, height - 2 * kPatchMargin},
          .size = {picture.width, picture.height},
          .pivot = picture.pivot,
          .border = picture.border};
    }
    for (const auto& [sheet, patches] : sheets) {
      _entries.push_back({EntryKind::Sheet, Keep(sheet), Keep(engine::WritePatches(patches))});
    }
  }

  void AddAsset(const AssetDraft& asset) {
    std::vector<engine::SpriteRecord> records;
    for (const SpriteDraft& sprite : asset.sprites) records.push_back(_records.at(&sprite));
    // Both branches name a string that outlives the entry, the bundle's own or a kept one, so no
    // temporary is viewed.
    _entries.push_back({asset.kind, asset.path, records.empty() ? asset.data : Keep(engine::WriteSprites(records))});
  }

  // Entries only view their text.
  const std::string& Keep(std::string text) { return _kept.emplace_back(std::move(text)); }

  // Keyed by address, so the bundle's sprites must stay where they are until AddAsset has looked
  // them up.
  std::map<const SpriteDraft*, engine::SpriteRecord> _records;
  std::vector<engine::BundleEntry> _entries;
  // A deque leaves its strings in place as it grows at the end; a vector could move them and break
  // the views.
  std::deque<std::string> _kept;
};

}  // namespace

std::string AssembleContent(const BundleDraft& bundle) { return Assembler().Assemble(bundle); }

}  // namespace pack
