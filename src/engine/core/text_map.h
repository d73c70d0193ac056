#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// A hash map from texts whose `find` takes a view, so that a look-up builds no string.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace engine
