#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// A crowd's objects lie all over the heap and do not fit the cache, so a loop over them spends its time waiting for
// memory unless it asks for each some turns before it needs it.
namespace engine {

// How many turns that is. What is reached through another object needs that one asked for as much earlier again.
inline constexpr std::size_t kPrefetchTurns = 8;

// Asks for the start of an object, which is where its class keeps what every frame touches.
[[gnu::always_inline]] inline void Prefetch(const void* object) {
  constexpr std::size_t kCacheLineBytes = 64;
  const auto* bytes = static_cast<const char*>(object);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + kCacheLineBytes);
  __builtin_prefetch(bytes + 2 * kCacheLineBytes);
}

// For a loop that is at `index` of a list of components, in which there may be nulls: asks for later ones and their
// nodes.
template <class Entry, class ToComponent = std::identity>
[[gnu::always_inline]] inline void PrefetchComponents(const std::vector<Entry>& list, std::size_t index,
                                                      ToComponent toComponent = {}) {
  if (index + 2 * kPrefetchTurns >= list.size()) return;
  Prefetch(std::invoke(toComponent, list[index + 2 * kPrefetchTurns]));
  if (const auto* nearer = std::invoke(toComponent, list[index + kPrefetchTurns])) Prefetch(&nearer->GetNode());
}

}  // namespace engine
