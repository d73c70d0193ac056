#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace platform {

// An HTTP server on a free port of 127.0.0.1, answering on threads of its own for as long as it lives.
class LoopbackServer {
 public:
  // The callback adds the routes. Throws std::runtime_error when no port can be had.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes);
  ~LoopbackServer();

  // HOST:PORT.
  const std::string& Address() const { return _address; }

 private:
  std::unique_ptr<httplib::Server> _server;
  std::string _address;
  std::thread _listener;
};

}  // namespace platform
