#include "engine/draw/draw_list.h"

#include "engine/draw/placement.h"

namespace engine {
namespace {

// How many batches back a fitting one is looked for: enough for the layers of a list's row.
constexpr std::size_t kLookBack = 12;

}  // namespace

Batch& DrawList::BatchFor(const Texture* texture, const Rect& clip, const Rect& extent) {
  // The earliest that fits is taken, so that the same layers of neighbouring rows end up together.
  Batch* fitting = nullptr;
  for (std::size_t i = _used; i > 0 && _used - i < kLookBack; --i) {
    Batch& batch = _batches[i - 1];
    if (batch.texture.get() == texture && batch.clip == clip) fitting = &batch;
    if (batch.extent.Overlaps(extent)) break;
  }
  if (fitting) {
    fitting->extent = Union(fitting->extent, extent);
    return *fitting;
  }

  if (_used == _batches.size()) _batches.emplace_back();
  Batch& batch = _batches[_used++];
  batch.texture = texture;
  batch.clip = clip;
  batch.extent = extent;
  batch.quads.clear();
  return batch;
}

}  // namespace engine
