#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The fields of a form, in the order in which they are posted.
struct WebForm {
  void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }

  std::vector<std::pair<std::string, std::string>> fields;
};

// What to ask for, how long to wait, and how much to take. Each limit fails the request as a lost connection would. The
// times are true seconds, whatever the engine's clock; a time of 0 is no limit.
struct HttpRequest {
  enum class Method { Get, Head, Post };

  // What a body may hold where the caller knows no better: eight times the largest bundle that the game ships.
  static constexpr std::int64_t kMostBytes = std::int64_t{64} << 20;

  Method method = Method::Get;
  std::string url;           // "http://", "https://", or a FileUrl, to which nothing can be posted.
  WebForm form;              // The body of a POST.
  float timeoutSeconds = 0;  // For the whole request.
  float stallSeconds = 30;   // For a stretch in which nothing arrives.

  // For a server that trickles, and so never stalls: each stretch of `slowSeconds` must bring `slowestBytesPerSecond`
  // on average.
  float slowSeconds = 0;
  std::int64_t slowestBytesPerSecond = 0;

  std::int64_t mostBytes = kMostBytes;  // Of the body. No body is without a limit: 0 stands for the default.
};

// A request that was sent. Destroying it calls the request off. It changes only when its client is pumped.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  // Done covers failure: a network error, a time-out, a body past its limit or past what memory holds, or a status of
  // 400 and up. The error is empty otherwise.
  virtual bool IsDone() const = 0;
  virtual const std::string& Error() const = 0;

  // As much of the body as has arrived, and the length that the server announced, if it did.
  virtual const std::string& Body() const = 0;
  virtual std::optional<std::int64_t> ContentLength() const = 0;

  bool HasFailed() const { return !Error().empty(); }
  std::int64_t ReceivedBytes() const { return std::ssize(Body()); }
};

// The port of the web. Main thread only. In a task:
//
//   const auto transfer = Service<HttpClient>().Send({.url = url});
//   while (!transfer->IsDone()) co_await NextFrame();
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Never fails by itself: even a malformed URL is reported through the transfer.
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;

  // Moves every transfer on as far as it goes without waiting. Each frame begins with this.
  virtual void Pump() = 0;

  // For runs on a virtual clock, which stands still while a request is in flight.
  virtual bool HasRequestsInFlight() const = 0;
  virtual void WaitForRequests() = 0;
};

// The text with all but letters, digits, "-._~" and the characters to keep written as %XX.
std::string PercentEncoded(std::string_view text, std::string_view keep = {});

// The URL of a local file or folder, given its absolute path.
inline std::string FileUrl(std::string_view path) { return "file://" + PercentEncoded(path, "/"); }

}  // namespace engine
