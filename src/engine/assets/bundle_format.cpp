/*
 * Turns entries, sprite records and sheets into bytes and back. Entries and patches both travel as
 * archive chunks whose names carry the description, a kind and path for the one and an area in
 * JSON for the other. Pixels are compressed patch by patch; SheetReader works out the sheet's size
 * from the areas alone and unpacks nothing until ReadPixels. It keeps views, so the bytes it was
 * given must outlive it.
 */
#include "engine/assets/bundle_format.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>
#include <zstd.h>

#include "engine/assets/archive.h"

namespace engine {
namespace {

constexpr int kCompressionLevel = 9;  // Higher ones take several times as long to save a few per cent.

}  // namespace

// The field names are the stored JSON keys, and reading throws when one is missing, so renaming or
// adding a field makes bundles already packed unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PixelRect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SpriteRecord, name, sheet, area, size, pivot, border)

// A chunk's name is its entry's kind and then its path.
std::string WriteEntries(std::span<const BundleEntry> entries) {
  // The chunks hold views of these names. A deque leaves its elements in place as it grows; a
  // vector would move them and leave the views dangling.
  std::deque<std::string> names;
  std::vector<Chunk> chunks;
  for (const auto& [kind, path, data] : entries) {
    // A Sprite under "ui_p/ok" gets the name "Aui_p/ok".
    chunks.push_back({names.emplace_back(1, static_cast<char>(kind)).append(path), data});
  }
  return WriteArchive(chunks);
}

std::vector<BundleEntry> ReadEntries(std::string_view content) {
  std::vector<BundleEntry> entries;
  for (const auto& [name, data] : ReadArchive(content)) {
    if (name.empty()) throw ArchiveError("an entry has no kind");
    entries.push_back({static_cast<EntryKind>(name.front()), name.substr(1), data});
  }
  return entries;
}

std::string WriteSprites(const std::vector<SpriteRecord>& sprites) { return nlohmann::json(sprites).dump(); }

std::vector<SpriteRecord> ReadSprites(std::string_view data) { return nlohmann::json::parse(data); }

std::string CompressPixels(ByteView pixels) {
  // The bound is the largest size the result can have, so the call does not run out of room; the
  // unused rest is cut off below.
  std::string compressed(ZSTD_compressBound(pixels.size()), 0);
  const std::size_t size =
      ZSTD_compress(compressed.data(), compressed.size(), pixels.data(), pixels.size(), kCompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  return compressed.substr(0, size);
}

// A chunk's name is its patch's area.
std::string WritePatches(std::span<const Patch> patches) {
  std::deque<std::string> names;
  std::vector<Chunk> chunks;
  for (const auto& [area, pixels] : patches) {
    chunks.push_back({names.emplace_back(nlohmann::json(area).dump()), pixels});
  }
  return WriteArchive(chunks);
}

SheetReader::SheetReader(std::string_view data) {
  for (const auto& [name, pixels] : ReadArchive(data)) {
    const PixelRect area = nlohmann::json::parse(name);
    if (std::min({area.x, area.y, area.width, area.height}) < 0) throw ArchiveError("a patch lies outside its sheet");
    _patches.push_back({area, pixels});
    // The furthest right edge counts, gaps included: patches at x 0 with width 10 and at x 12 with
    // width 20 make a sheet 32 wide.
    _width = std::max(_width, area.x + area.width);
    _height = std::max(_height, area.y + area.height);
  }
}

void SheetReader::ReadPixels(const PixelSink& sink) const {
  // One buffer serves all patches. Each one overwrites the pixels of the one before, so a sink
  // must be done with them when it returns.
  Bytes patch;
  for (const auto& [area, compressed] : _patches) {
    patch.resize(std::size_t{kBytesPerPixel} * area.width * area.height);
    // An error code from the library is never equal to the expected size, so this one comparison
    // catches both a failure and a patch that unpacks too short.
    if (ZSTD_decompress(patch.data(), patch.size(), compressed.data(), compressed.size()) != patch.size()) {
      throw ArchiveError("a patch's pixels are damaged");
    }
    sink(area, patch);
  }
}

}  // namespace engine
