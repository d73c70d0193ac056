#pragma once

#include <utility>

// Operations on maps and queues that answer false instead of failing. A result that is not there is left empty.
namespace RUtils {

template <class Map>
bool Remove(Map& map, const typename Map::key_type& key, typename Map::mapped_type& value) {
  const auto found = map.find(key);
  const bool present = found != map.end();
  value = present ? found->second : typename Map::mapped_type{};
  if (present) map.erase(found);
  return present;
}

// A key that is present keeps its value.
template <class Map>
bool TryAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  return map.try_emplace(key, std::move(value)).second;
}

template <class Queue>
bool TryPeek(const Queue& queue, typename Queue::value_type& item) {
  item = queue.empty() ? typename Queue::value_type{} : queue.front();
  return !queue.empty();
}

template <class Queue>
bool TryDequeue(Queue& queue, typename Queue::value_type& item) {
  if (!TryPeek(queue, item)) return false;
  queue.pop();
  return true;
}

}  // namespace RUtils
