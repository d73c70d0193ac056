#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/pixels.h"
#include "engine/core/bytes.h"

// What is inside a bundle's seal, for the packer that writes it and the game that reads it: a list of entries, each of
// a kind and under a path. Readers return views into the bytes that they are given.
namespace engine {

// The stored values; add new ones at the end.
enum class EntryKind : char {
  Sprite = 'A',  // One sprite record.
  Atlas,         // Sprite records.
  Sheet,         // Patches. No asset itself, but the texture of those that name it.
  Sound,         // A WAV file with the plain header of 44 bytes.
  Template,      // JSON.
  Scene,         // JSON.
  Text,
  Manifest,  // JSON: each bundle's name, and the names of those that it refers to.
};

struct BundleEntry {
  EntryKind kind;
  std::string_view path;
  std::string_view data;
};

std::string WriteEntries(std::span<const BundleEntry> entries);
std::vector<BundleEntry> ReadEntries(std::string_view content);

struct SpriteRecord {
  std::string name;
  std::string sheet;  // The path of its sheet's entry.
  PixelRect area;
  std::array<float, 2> size;
  std::array<float, 2> pivot;
  std::array<float, 4> border;
};

std::string WriteSprites(const std::vector<SpriteRecord>& sprites);
std::vector<SpriteRecord> ReadSprites(std::string_view data);

// One picture of a sheet. Each is compressed alone and the sheet is put together when it is drawn, so that changing one
// picture costs the packer one picture's time, and the gaps between them cost nothing.
struct Patch {
  PixelRect area;
  std::string_view compressedPixels;
};

std::string CompressPixels(ByteView pixels);
std::string WritePatches(std::span<const Patch> patches);

// A sheet is just large enough for its patches.
class SheetReader {
 public:
  explicit SheetReader(std::string_view data);

  int Width() const { return _width; }
  int Height() const { return _height; }
  void ReadPixels(const PixelSink& sink) const;

 private:
  std::vector<Patch> _patches;
  int _width = 0;
  int _height = 0;
};

}  // namespace engine
