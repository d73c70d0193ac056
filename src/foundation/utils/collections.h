#pragma once

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

// Reading maps, and copying, counting and slicing lists.
namespace UtilsExtend {

// The value under the key, or the value type's default.
template <class Map, class Key>
typename Map::mapped_type GetValue(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <std::ranges::range Sequence>
int Count(Sequence&& sequence) {
  return static_cast<int>(std::ranges::distance(sequence));
}

// The handles of a sequence as handles of another type. An empty one stays empty; one to anything else throws
// std::bad_cast.
template <class Target, std::ranges::range Sequence>
std::vector<engine::Ref<Target>> ToTypeList(const Sequence& sequence) {
  std::vector<engine::Ref<Target>> list;
  list.reserve(Count(sequence));
  for (const auto& item : sequence) list.emplace_back(item ? &dynamic_cast<Target&>(*item) : nullptr);
  return list;
}

// A copy of so many items from an index on. Reaching outside the array throws std::out_of_range.
template <std::ranges::random_access_range Array>
std::vector<std::ranges::range_value_t<Array>> CutArray(const Array& array, int start, int count) {
  if (count == 0) return {};
  if (start < 0 || count < 0 || count > Count(array) - start) throw std::out_of_range("the cut leaves the array");
  const auto first = std::ranges::begin(array) + start;
  return {first, first + count};
}

}  // namespace UtilsExtend
