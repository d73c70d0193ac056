#include "engine/draw/sprite_queue.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "engine/draw/quad_writer.h"
#include "engine/draw/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Depths are heights in the world, counted in steps from far above the camera. The steps are fixed in the world, so
// that two sprites do not change places when only the camera moves.
constexpr float kDepthStepsPerUnit = 1024;
constexpr float kLastDepth = 0xFFFF;

// How many renderers ahead memory is asked for; they and their nodes lie all over the heap.
constexpr std::size_t kRendererLookAhead = 16;
constexpr std::size_t kNodeLookAhead = 8;

template <class T>
void Prefetch(const T& object, std::size_t cacheLines) {
  constexpr std::size_t kCacheLineBytes = 64;
  for (std::size_t line = 0; line < cacheLines; ++line) {
    __builtin_prefetch(reinterpret_cast<const char*>(&object) + line * kCacheLineBytes);
  }
}

}  // namespace

void SpriteQueue::Add(SpriteRenderer& renderer) {
  renderer._liveIndex = static_cast<int>(_live.size());
  _live.push_back(&renderer);
}

void SpriteQueue::Remove(SpriteRenderer& renderer) {
  _live.back()->_liveIndex = renderer._liveIndex;
  _live[renderer._liveIndex] = _live.back();
  _live.pop_back();
}

void SpriteQueue::Gather(const View& view) {
  for (Group& group : _groups) {
    group.items.clear();
    group.ranks.clear();
  }

  const Rect screen = Screen::Bounds();
  const float topSteps = std::floor(view.center.y) * kDepthStepsPerUnit + kLastDepth / 2;
  for (std::size_t i = 0; i < _live.size(); ++i) {
    if (i + kRendererLookAhead < _live.size()) {
      Prefetch(*_live[i + kRendererLookAhead], 3);
      Prefetch(_live[i + kNodeLookAhead]->GetNode(), 3);
    }
    SpriteRenderer& renderer = *_live[i];
    const Sprite* sprite = renderer.sprite.get();
    const Affine& toWorld = renderer.GetNode().ToWorld();
    const Placement placement = view.Place(toWorld);
    const Vec2 size = renderer.DrawnSize();
    const Rect box = sprite ? Rect{-size * sprite->pivot, size * (1.f - sprite->pivot)} : Rect{};

    const bool visible = placement.Box(box).Overlaps(screen);
    if (visible != renderer._visible) _changedVisibility.emplace_back(renderer);
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (!visible || !texture || renderer.color.a <= 0) continue;

    Group& group = GroupFor(renderer, texture);
    const float depth = std::clamp(topSteps - toWorld.origin.y * kDepthStepsPerUnit, 0.f, kLastDepth);
    group.ranks.push_back({static_cast<std::uint32_t>(group.ranks.size()), static_cast<std::uint16_t>(depth)});
    group.items.push_back({placement, box, sprite, QuadWriter::PartOfUv(sprite->uv, renderer.window),
                           renderer.pixelsPerUnit, PackedColor::From(renderer.color), renderer.mode});
  }

  std::erase_if(_groups, [](const Group& group) { return group.items.empty(); });
  _undrawn.clear();
  for (Group& group : _groups) _undrawn.push_back(&group);
  // Textures go by name, so that which of two is in front does not depend on which was seen first.
  std::sort(_undrawn.begin(), _undrawn.end(), [](const Group* a, const Group* b) {
    return std::tie(a->sorting, a->texture->Name(), a) > std::tie(b->sorting, b->texture->Name(), b);
  });
}

void SpriteQueue::DrawUpTo(DrawList& list, std::optional<Sorting> last) {
  while (!_undrawn.empty() && (!last || _undrawn.back()->sorting <= *last)) {
    Draw(list, *_undrawn.back());
    _undrawn.pop_back();
  }
}

void SpriteQueue::ReportVisibility() {
  for (const Ref<SpriteRenderer>& renderer : _changedVisibility) {
    if (renderer && renderer->IsLive()) renderer->ReportVisible(!renderer->_visible);
  }
  _changedVisibility.clear();
}

SpriteQueue::Group& SpriteQueue::GroupFor(SpriteRenderer& renderer, const Texture* texture) {
  const auto fits = [&](const Group& group) { return group.texture == texture && group.sorting == renderer.sorting; };
  if (renderer._lastGroup >= _groups.size() || !fits(_groups[renderer._lastGroup])) [[unlikely]] {
    renderer._lastGroup = static_cast<std::uint16_t>(std::ranges::find_if(_groups, fits) - _groups.begin());
    if (renderer._lastGroup == _groups.size()) _groups.push_back({renderer.sorting, texture});
  }
  return _groups[renderer._lastGroup];
}

// A radix sort, one byte of the depth at a time.
void SpriteQueue::SortByDepth(std::vector<Rank>& ranks) {
  if (ranks.size() < 2) return;
  _sortScratch.resize(ranks.size());
  const auto distribute = [](const std::vector<Rank>& from, std::vector<Rank>& to, int shift) {
    std::array<std::uint32_t, 256> next{};
    for (const Rank& rank : from) ++next[(rank.depth >> shift) & 0xFF];
    std::exclusive_scan(next.begin(), next.end(), next.begin(), 0u);
    for (const Rank& rank : from) to[next[(rank.depth >> shift) & 0xFF]++] = rank;
  };
  distribute(ranks, _sortScratch, 0);
  distribute(_sortScratch, ranks, 8);
}

void SpriteQueue::Draw(DrawList& list, Group& group) {
  SortByDepth(group.ranks);
  Batch& batch = list.BatchFor(group.texture, Screen::Bounds(), Screen::Bounds());
  for (const Rank& rank : group.ranks) {
    const Item& item = group.items[rank.item];
    QuadWriter writer(batch, item.placement, item.color);
    switch (item.mode) {
      case SpriteRenderer::Mode::Simple:
        writer.Stretch(item.box, item.uv);
        break;
      case SpriteRenderer::Mode::Sliced:
        writer.Slice(item.box, item.uv, item.sprite->size / item.pixelsPerUnit, BorderFractions(*item.sprite));
        break;
      case SpriteRenderer::Mode::Tiled:
        writer.Tile(item.box, item.uv, item.sprite->size / item.pixelsPerUnit);
        break;
    }
  }
}

}  // namespace engine
