#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/loopback_server.h"

namespace test {

// A real HTTP server on loopback that answers as a test tells it to, and remembers what it was asked. A path without an
// answer gives 404.
class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string body;                         // As it was sent.
    std::map<std::string, std::string> form;  // Its fields, decoded.
  };

  struct Answer {
    std::string body;
    int status = 200;
    std::optional<std::size_t> stallAfter;  // Sends only so many bytes of the body, and the rest after Resume.
    std::optional<std::size_t> cutAfter;    // Sends only so many, and hangs up.
    std::optional<std::size_t> dripBytes;   // Sends so many at a time, each after a short pause.
    bool isEndless = false;                 // Sends the body again and again, until the client hangs up.
  };

  // Runs on a thread of the server.
  using Handler = std::function<Answer(const Request&)>;

  HttpServer();
  ~HttpServer();

  // HOST:PORT, and the URL of a path that begins with "/".
  const std::string& Address() const { return _server.Address(); }
  std::string Url(const std::string& path) const { return "http://" + Address() + path; }

  // An address at which nothing listens.
  static constexpr const char* kDeadAddress = "127.0.0.1:1";

  // Each replaces what the path answered before. The empty path stands for all that have no answer of their own.
  void Serve(const std::string& path, Answer answer);
  void Handle(const std::string& path, Handler handler);

  // Lets the stalled answers go on, and all later ones too.
  void Resume();

  std::vector<Request> Requests() const;

 private:
  void AddRoutes(httplib::Server& server);
  Answer Take(const Request& request);
  void WaitForResume();

  mutable std::mutex _mutex;
  std::condition_variable _resumed;
  bool _isResumed = false;
  std::map<std::string, Handler> _handlers;
  std::vector<Request> _requests;
  platform::LoopbackServer _server;
};

}  // namespace test
