#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// One stored callback, tied to an owner. Calling it does nothing while it is unset and once its owner is gone. Unlike a
// Signal it lets what is thrown reach the caller. It may be replaced or cleared while it runs, and its copies share the
// one function.
template <class... Arguments>
class Callback {
 public:
  using Function = std::function<void(Arguments...)>;

  Callback() = default;
  Callback(Owner owner, Function function)
      : _owner(owner), _function(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}

  explicit operator bool() const { return _function && _owner; }

  void operator()(Arguments... arguments) const {
    if (const auto running = _function; running && _owner) (*running)(std::forward<Arguments>(arguments)...);
  }

  // Clears it, then calls what it held.
  void CallOnce(Arguments... arguments) { std::exchange(*this, {})(std::forward<Arguments>(arguments)...); }

 private:
  Owner _owner;
  std::shared_ptr<Function> _function;
};

}  // namespace engine
