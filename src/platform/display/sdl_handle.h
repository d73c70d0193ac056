#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct SdlRelease {
  void operator()(auto* object) const { Release(object); }
};

// Owns an object that SDL has made, with the function that releases it.
template <class T, auto Release>
using SdlHandle = std::unique_ptr<T, SdlRelease<Release>>;

}  // namespace platform
