#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* object) const { Release(object); }
};

// Owns an object that a C library has made, with the function that releases it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace engine
