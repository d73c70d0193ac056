#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/placement.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {

// The live sprite renderers, and their way into the draw list. A frame visits each renderer once, copies what is in
// view into flat arrays, one for each place in the drawing order and texture, and sorts those by height.
class SpriteQueue {
 public:
  void Add(SpriteRenderer& renderer);
  void Remove(SpriteRenderer& renderer);

  // A frame, in order. Drawing goes on from where it stopped, up to and including a place in the order or to the end,
  // so that canvases can come in between.
  void Gather(const View& view);
  void DrawUpTo(DrawList& list, std::optional<Sorting> last);
  void ReportVisibility();

 private:
  struct Live {
    std::uint64_t serial;
    SpriteRenderer* renderer;  // Null where one has left.
  };

  struct Item {
    Placement placement;
    Rect box;
    const Sprite* sprite;
    Rect uv;
    float pixelsPerUnit;
    PackedColor color;
    SpriteRenderer::Mode mode;
  };

  struct Rank {
    std::uint32_t item;
    std::uint16_t depth;  // Grows towards the bottom of the screen.
  };

  struct Group {
    Sorting sorting;
    const Texture* texture;  // Followed only while there are items.
    std::vector<Item> items;
    std::vector<Rank> ranks;
  };

  void SortLive();
  Group& GroupFor(SpriteRenderer& renderer, const Texture* texture);
  void SortByDepth(std::vector<Rank>& ranks);
  void Draw(DrawList& list, Group& group);

  std::vector<Live> _live;
  std::size_t _sortedCount = 0;  // The rest has come since the last frame.
  std::vector<Ref<SpriteRenderer>> _changedVisibility;

  std::vector<Group> _groups;
  std::vector<Group*> _undrawn;  // The frontmost first.
  std::vector<Rank> _sortScratch;
};

}  // namespace engine
