#include "engine/draw/sprite_queue.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "engine/core/prefetch.h"
#include "engine/draw/quad_writer.h"
#include "engine/draw/screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Depths are heights in the world, counted in steps from far above the camera. The steps are fixed in the world, so
// that two sprites do not change places when only the camera moves.
constexpr float kDepthStepsPerUnit = 1024;
constexpr float kLastDepth = 0xFFFF;

// A world transform depends on the node's ancestors, and those of a pooled one lie anywhere. Each level can only be
// asked for when the one below it has arrived.
[[gnu::always_inline]] inline void PrefetchAncestor(const SpriteRenderer& renderer, int levels) {
  const Node* node = &renderer.GetNode();
  for (; node && levels > 0; --levels) node = node->Parent();
  Prefetch(node);
}

}  // namespace

void SpriteQueue::Add(SpriteRenderer& renderer) {
  renderer._liveIndex = static_cast<int>(_live.size());
  _live.push_back({renderer._serial, &renderer});
}

void SpriteQueue::Remove(SpriteRenderer& renderer) { _live[renderer._liveIndex].renderer = nullptr; }

void SpriteQueue::Gather(const View& view) {
  for (Group& group : _groups) {
    group.items.clear();
    group.ranks.clear();
  }

  SortLive();
  const Rect screen = Screen::Bounds();
  const float topSteps = std::floor(view.center.y) * kDepthStepsPerUnit + kLastDepth / 2;
  for (std::size_t i = 0; i < _live.size(); ++i) {
    PrefetchComponents(_live, i, &Live::renderer);
    if (i + kPrefetchTurns < _live.size()) {
      PrefetchAncestor(*_live[i + kPrefetchTurns / 2].renderer, 1);
      PrefetchAncestor(*_live[i + kPrefetchTurns / 4].renderer, 2);
    }
    SpriteRenderer& renderer = *_live[i].renderer;
    renderer._liveIndex = static_cast<int>(i);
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

// Into the order in which they were made. That is roughly their order in memory, and keeps the parts of one figure
// together; pooling would otherwise shuffle a crowd until every step of the walk is a wait for memory.
void SpriteQueue::SortLive() {
  const auto newcomers = _live.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
  std::ranges::sort(newcomers, _live.end(), {}, &Live::serial);
  std::ranges::inplace_merge(_live, newcomers, {}, &Live::serial);
  std::erase_if(_live, [](const Live& live) { return !live.renderer; });
  _sortedCount = _live.size();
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
  for (std::size_t i = 0; i < group.ranks.size(); ++i) {
    if (i + kPrefetchTurns < group.ranks.size()) Prefetch(&group.items[group.ranks[i + kPrefetchTurns].item]);
    const Item& item = group.items[group.ranks[i].item];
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
