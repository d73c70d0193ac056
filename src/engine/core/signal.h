#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

// An event with listeners, each tied to an owner. Listeners may connect and disconnect while it is emitted; one that
// throws is logged and the others are still called.
template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  void Connect(Owner owner, Listener listener) {
    std::erase_if(_connections, [](const auto& connection) { return !connection->owner; });
    if (listener) _connections.push_back(std::make_shared<Connection>(Connection{owner, std::move(listener)}));
  }

  // Makes this listener the only one.
  void Replace(Owner owner, Listener listener) {
    Clear();
    Connect(owner, std::move(listener));
  }

  void Disconnect(Owner owner) {
    for (const auto& connection : _connections) {
      if (connection->owner == owner) connection->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& connection : _connections) connection->owner = nullptr;
    _connections.clear();
  }

  void Emit(Arguments... arguments) const {
    for (const auto& connection : std::vector(_connections)) {
      if (connection->owner) RunGuarded([&] { connection->listener(arguments...); });
    }
  }

 private:
  struct Connection {
    Owner owner;
    Listener listener;
  };

  std::vector<std::shared_ptr<Connection>> _connections;
};

}  // namespace engine
