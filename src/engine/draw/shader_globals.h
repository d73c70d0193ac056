#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/asset.h"
#include "engine/core/service.h"
#include "engine/core/text_map.h"

namespace engine {

// Named values and keywords that are published for all shading at once. Each stays until it is set again.
class ShaderGlobals {
 public:
  // A picture, a colour or four numbers.
  using Value = std::variant<Ref<Sprite>, Color, Vec4>;

  void Set(std::string_view name, Value value) { _values.insert_or_assign(std::string(name), value); }

  // Nothing when the name has no value of that kind.
  template <class T>
  std::optional<T> Find(std::string_view name) const {
    const auto found = _values.find(name);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  void SetKeyword(std::string_view keyword, bool enabled) { _keywords[std::string(keyword)] = enabled; }
  bool IsKeywordEnabled(std::string_view keyword) const {
    const auto found = _keywords.find(keyword);
    return found != _keywords.end() && found->second;
  }

 private:
  TextMap<Value> _values;
  TextMap<bool> _keywords;
};

inline ShaderGlobals& Shaders() { return Service<ShaderGlobals>(); }

}  // namespace engine
