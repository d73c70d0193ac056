#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// One stored callback, tied to an owner. Calling it does nothing while it is unset and once its owner is gone. Unlike a
// Signal it lets what is thrown reach the caller. It may be replaced or cleared while it runs.
template <class... Arguments>
class Callback {
 public:
  using Function = std::function<void(Arguments...)>;

  Callback() = default;
  Callback(Owner owner, Function function) : _owner(owner), _function(std::move(function)) {}

  explicit operator bool() const { return _function && _owner; }

  void operator()(Arguments... arguments) const {
    if (!*this) return;
    const Function function = _function;
    function(std::forward<Arguments>(arguments)...);
  }

  // Clears it, then calls what it held.
  void CallOnce(Arguments... arguments) { std::exchange(*this, {})(std::forward<Arguments>(arguments)...); }

 private:
  Owner _owner;
  Function _function;
};

}  // namespace engine
