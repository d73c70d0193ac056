#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

// The share of Extend that needs no scene: percentages, pairs of numbers and walks over collections. It lives here so
// that the game data, which the shell builds on, can use it; shell/ui/extend.h includes it with the rest of Extend.
namespace Extend {

// The factor of a bonus in percent: 50 gives 1.5.
constexpr float Coefficient(float percent) { return static_cast<float>(1 + percent * 0.01); }

// The two numbers of "id#count". One that is missing, or is no number, is 0.
std::pair<int, int> SplitAttribute(std::string_view text);

// Sets every pair of the source in the target, in the source's order.
template <class Target, class Source>
void Add(Target& target, const Source& source) {
  for (const auto& [key, value] : source) target.insert_or_assign(key, value);
}

// Calls the predicate with each element of a list, or with each key and value of a map, until it returns false. An
// empty function does nothing. A list may change meanwhile; what is appended is not visited.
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
    for (std::size_t i = 0, count = std::size(collection); i < count && i < std::size(collection); ++i) {
      if (!predicate(collection[i])) return;
    }
  }
}

}  // namespace Extend
