#pragma once

#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "engine/assets/bundle_format.h"

// Bundles on their way from sources to files: read first, then checked, rendered and put together.
namespace pack {

struct SpriteDraft {
  std::string name;
  Picture picture;
  std::string patch;  // Its compressed pixels, once it has been rendered.
};

struct AssetDraft {
  engine::EntryKind kind;
  std::string path;
  std::string file;  // Its source, for error messages.
  std::string
      data;  // What is stored, for all but sprites and atlases. A sound has its recipe here until it is rendered.
  std::vector<SpriteDraft> sprites;
};

struct BundleDraft {
  std::string name;
  std::vector<AssetDraft> assets;
};

// Reads every bundle's folder, with drawings expanded and includes resolved. Throws PackError.
std::vector<BundleDraft> ReadBundles(const SourceTree& tree);

}  // namespace pack
