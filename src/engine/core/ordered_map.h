#pragma once

#include <tsl/ordered_map.h>

namespace engine {

// A map that iterates in insertion order, for wherever order can be seen. Change a value through `at`, `[]` or an
// iterator's `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace engine
