#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

// The component types that templates may name. Each layer lists its own in its components.cpp.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    _types.insert_or_assign(std::move(name), &kComponentType<T>);
  }

  const ComponentType* Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, const ComponentType*, std::less<>> _types;
};

}  // namespace engine
