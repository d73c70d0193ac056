#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

// The share of Extend that needs no scene: percentages and walks over collections.
namespace Extend {

// The factor of a bonus in percent: 50 gives 1.5.
constexpr float Coefficient(float percent) { return static_cast<float>(1 + percent * 0.01); }

// Sets every pair of the source in the target, in the source's order.
template <class Target, class Source>
void Add(Target& target, const Source& source) {
  for (const auto& [key, value] : source) target.insert_or_assign(key, value);
}

// Calls the predicate with each element of a list, or with each key and value of a map, until it returns false. An
// empty function does nothing.
template <class Collection, class Predicate>
void Each(Collection&& collection, Predicate predicate) {
  if constexpr (requires { predicate.target_type(); }) {
    if (!predicate) return;
  }
  if constexpr (requires { typename std::remove_cvref_t<Collection>::mapped_type; }) {
    for (auto&& [key, value] : collection) {
      if (!predicate(key, value)) return;
    }
  } else {
    for (std::size_t i = 0, count = std::size(collection); i < count; ++i) {
      if (!predicate(collection[i])) return;
    }
  }
}

}  // namespace Extend
