/*
 * Answers each GET and POST through one responder, which has Take record the request and find its
 * answer, and then sends the body whole, in drips, in part or without end. Server threads and the
 * test share the handlers, the recorded requests and the resume flag, all under one mutex.
 */
#include "support/http_server.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <httplib.h>

namespace test {
namespace {

// Short, so that a test is quick, but long enough for the client to see each part on its own.
constexpr std::chrono::milliseconds kDripPause{2};

}  // namespace

// The server is the last member, so it is built after the state that its routes use and destroyed
// before it.
HttpServer::HttpServer() : _server([this](httplib::Server& server) { AddRoutes(server); }) {}

// An answer still stalled would otherwise wait for ever, as nobody is left to resume it.
HttpServer::~HttpServer() { Resume(); }

void HttpServer::Serve(const std::string& path, Answer answer) {
  Handle(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void HttpServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(_mutex);
  _handlers[path] = std::move(handler);
}

void HttpServer::Resume() {
  const std::lock_guard lock(_mutex);
  // Never set back, so an answer that stalls later goes straight on.
  _isResumed = true;
  _resumed.notify_all();
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void HttpServer::AddRoutes(httplib::Server& server) {
  const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
    const Answer answer =
        Take({request.method, request.path, request.body, {request.params.begin(), request.params.end()}});
    response.status = answer.status;
    // The first kind that applies wins: endless, then dripping, then cut, then stalled.
    if (answer.isEndless) {
      // Chunked, because an endless body has no length to announce.
      return response.set_chunked_content_provider("application/octet-stream",
                                                   [answer](std::size_t, httplib::DataSink& sink) {
                                                     return sink.write(answer.body.data(), answer.body.size());
                                                   });
    }
    if (answer.dripBytes) {
      return response.set_content_provider(
          answer.body.size(), "application/octet-stream",
          [answer, drip = *answer.dripBytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(kDripPause);
            // The last drip may be shorter: 10 bytes at 4 a time go out as 4, 4 and 2.
            return sink.write(answer.body.data() + offset, std::min(drip, answer.body.size() - offset));
          });
    }
    const auto firstPart = answer.cutAfter ? answer.cutAfter : answer.stallAfter;
    if (!firstPart) return response.set_content(answer.body, "application/octet-stream");
    // Announces the length of the whole body, so the client of a cut answer can tell that bytes
    // are missing. The first part must not be longer than the body.
    response.set_content_provider(
        answer.body.size(), "application/octet-stream",
        [this, answer, first = *firstPart](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write(answer.body.data(), first);
          // False makes the library give the response up and close the connection.
          if (answer.cutAfter) return false;
          WaitForResume();
          return sink.write(answer.body.data() + first, answer.body.size() - first);
        });
  };
  server.Get(".*", respond);
  server.Post(".*", respond);
}

HttpServer::Answer HttpServer::Take(const Request& request) {
  std::unique_lock lock(_mutex);
  _requests.push_back(request);
  // A path without a handler of its own falls back to the one under the empty path, if there is
  // one.
  const auto found = _handlers.find(_handlers.contains(request.path) ? request.path : "");
  if (found == _handlers.end()) return {.status = 404};
  // Copied, so that the lock can go before the call. A handler may then take its time, or call
  // Serve or Handle, even for its own path.
  const Handler handler = found->second;
  lock.unlock();
  return handler(request);
}

void HttpServer::WaitForResume() {
  std::unique_lock lock(_mutex);
  // The flag is checked before waiting, so a Resume that came earlier is not missed.
  _resumed.wait(lock, [this] { return _isResumed; });
}

}  // namespace test
