#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"

namespace platform {

// A texture's pixels, ready for linear filtering: clear pixels have taken the colour of their visible neighbours, which
// keeps dark fringes from the edges of sprites.
engine::Bytes FilterablePixels(const engine::Texture& texture);

// A display's own copy of each texture that it draws from.
template <class Copy>
class TextureCache {
 public:
  // `update` fills the copy on first use and whenever the texture has changed.
  template <class Update>
  Copy& Get(const engine::Texture& texture, Update update) {
    Entry& entry = _entries[&texture];
    if (entry.texture && entry.revision == texture.Revision()) return entry.copy;
    if (!entry.texture) entry.copy = {};  // That of an earlier texture at the same address.
    update(entry.copy);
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
