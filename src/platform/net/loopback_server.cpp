#include "platform/net/loopback_server.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

namespace platform {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr int kWorkerThreads = 2;

// How long a client that says nothing can hold a worker, and with it the game's exit. The game's own client speaks
// within two frames.
constexpr int kPatienceSeconds = 2;

}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes)
    : _server(std::make_unique<httplib::Server>()) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  _server->set_socket_options([](socket_t) {});  // The default lets other programs share the port.
  _server->set_tcp_nodelay(true);
  _server->set_keep_alive_max_count(1);
  _server->set_keep_alive_timeout(kPatienceSeconds);
  _server->set_read_timeout(kPatienceSeconds);
  _server->set_write_timeout(kPatienceSeconds);
  addRoutes(*_server);

  const int port = _server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}", kHost));
  _address = fmt::format("{}:{}", kHost, port);
  _listener = std::thread([this] { _server->listen_after_bind(); });

  // A server that has not begun to run would miss being stopped.
  while (!_server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  _server->stop();
  _listener.join();
}

}  // namespace platform
