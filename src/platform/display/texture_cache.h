#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/core/log.h"

namespace platform {

// A display's own copy of each texture that it draws from.
template <class Copy>
class TextureCache {
 public:
  // `update` puts a piece into the copy: every piece on first use, and later those that have changed. A texture that
  // cannot be had is reported once.
  template <class Update>
  Copy& Get(const engine::Texture& texture, Update update) {
    Entry& entry = _entries[&texture];
    if (entry.texture && entry.revision == texture.Revision()) return entry.copy;
    if (!entry.texture) entry = {};  // That of an earlier texture at the same address.
    const auto sink = [&](const engine::PixelRect& area, engine::ByteView pixels) { update(entry.copy, area, pixels); };
    engine::RunGuarded([&] { texture.ReadPixels(entry.revision, sink); });
    entry.texture = texture;
    entry.revision = texture.Revision();
    return entry.copy;
  }

  void DropUnloaded() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.texture; });
  }

 private:
  struct Entry {
    engine::Ref<const engine::Texture> texture;
    int revision = 0;
    Copy copy;
  };

  std::unordered_map<const engine::Texture*, Entry> _entries;
};

}  // namespace platform
