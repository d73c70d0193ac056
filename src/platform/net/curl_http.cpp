#include "platform/net/curl_http.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/owned.h"

namespace platform {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr long kMostRedirects = 8;
constexpr long kReadBufferBytes = 256 * 1024;
constexpr int kPollMilliseconds = 20;

// libcurl reads one buffer a call, so a fast download takes many calls; this much of a frame may go to them.
constexpr double kPumpBudgetSeconds = 0.002;

bool IsLoopback(const std::string& url) {
  const engine::Owned<CURLU, curl_url_cleanup> parts(curl_url());
  char* found = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = found;
  curl_free(found);
  return host == "localhost" || host == "[::1]" ||
         (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

std::string Encoded(const engine::WebForm& form) {
  std::string body;
  for (const auto& [name, value] : form.fields) {
    if (!body.empty()) body += '&';
    body += engine::PercentEncoded(name) + '=' + engine::PercentEncoded(value);
  }
  return body;
}

class CurlTransfer final : public engine::HttpTransfer {
 public:
  CurlTransfer(std::shared_ptr<CurlSession> session, const engine::HttpRequest& request);
  ~CurlTransfer() override;

  bool IsDone() const override { return _done; }
  const std::string& Error() const override { return _error; }
  const std::string& Body() const override { return _body; }
  std::optional<std::int64_t> ContentLength() const override;

  CURL* Handle() const { return _handle.get(); }
  double LastMovedAt() const { return _lastMovedAt; }
  void Complete(CURLcode result);
  void FailIfStalledOrSlow();

 private:
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) noexcept;
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) noexcept;

  void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }
  void Moved(std::size_t bytes);
  void End(std::string error);

  std::shared_ptr<CurlSession> _session;
  float _stallSeconds;
  float _slowSeconds;
  std::int64_t _slowestBytesPerSecond;
  std::int64_t _mostBytes;
  double _lastMovedAt;  // Seconds, by the session's clock.

  // The stretch over which the speed is measured: when it began, and the bytes, head included, that had come by then.
  double _stretchBegan;
  std::int64_t _movedBytes = 0;
  std::int64_t _movedBytesBefore = 0;

  bool _isTooLarge = false;
  bool _isOutOfMemory = false;
  bool _done = false;
  std::string _error;
  std::string _body;
  char _errorDetail[CURL_ERROR_SIZE] = "";
  engine::Owned<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

}  // namespace

// The transfers in flight.
class CurlSession {
 public:
  explicit CurlSession(std::shared_ptr<const engine::Clock> clock) : _clock(std::move(clock)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("cannot start libcurl");
  }
  CurlSession(const CurlSession&) = delete;
  CurlSession& operator=(const CurlSession&) = delete;
  ~CurlSession() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  bool Add(CurlTransfer& transfer) {
    if (curl_multi_add_handle(_multi, transfer.Handle()) != CURLM_OK) return false;
    _inFlight.push_back(&transfer);
    return true;
  }

  void Remove(CurlTransfer& transfer) {
    if (std::erase(_inFlight, &transfer) > 0) curl_multi_remove_handle(_multi, transfer.Handle());
  }

  double Now() const { return _clock->RealSeconds(); }
  bool IsIdle() const { return _inFlight.empty(); }

  void Pump() {
    if (IsIdle()) return;
    const double deadline = Now() + kPumpBudgetSeconds;
    while (Step() && Now() < deadline) continue;
    for (CurlTransfer* transfer : std::vector(_inFlight)) transfer->FailIfStalledOrSlow();
  }

  void WaitForNews() { curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr); }

 private:
  // True when something arrived for a transfer that goes on.
  bool Step() {
    const double start = Now();
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      const auto found = std::ranges::find(_inFlight, message->easy_handle, &CurlTransfer::Handle);
      if (message->msg == CURLMSG_DONE && found != _inFlight.end()) (*found)->Complete(message->data.result);
    }
    return std::ranges::any_of(_inFlight, [start](const auto* transfer) { return transfer->LastMovedAt() > start; });
  }

  std::shared_ptr<const engine::Clock> _clock;
  CURLM* _multi = nullptr;
  std::vector<CurlTransfer*> _inFlight;
};

namespace {

CurlTransfer::CurlTransfer(std::shared_ptr<CurlSession> session, const engine::HttpRequest& request)
    : _session(std::move(session)),
      _stallSeconds(request.stallSeconds),
      _slowSeconds(request.slowSeconds),
      _slowestBytesPerSecond(request.slowestBytesPerSecond),
      _mostBytes(request.mostBytes > 0 ? request.mostBytes : engine::HttpRequest::kMostBytes),
      _lastMovedAt(_session->Now()),
      _stretchBegan(_lastMovedAt) {
  Set(CURLOPT_URL, request.url.c_str());
  // Scripts name the addresses of posts, and must not read the device's files that way.
  Set(CURLOPT_PROTOCOLS_STR, request.method == engine::HttpRequest::Method::Post ? "http,https" : "http,https,file");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMostRedirects);
  if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");

  Set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // Or calling a request off would wait for its name to resolve.
  Set(CURLOPT_BUFFERSIZE, kReadBufferBytes);
  Set(CURLOPT_ERRORBUFFER, _errorDetail);
  Set(CURLOPT_HEADERFUNCTION, &OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, &OnBody);
  Set(CURLOPT_WRITEDATA, this);

  if (request.method == engine::HttpRequest::Method::Head) {
    Set(CURLOPT_NOBODY, 1L);
  } else {
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_mostBytes));  // Refuses at once a body announced as longer.
  }
  if (request.method == engine::HttpRequest::Method::Post) Set(CURLOPT_COPYPOSTFIELDS, Encoded(request.form).c_str());
  if (!_session->Add(*this)) End("the request could not be started");
}

CurlTransfer::~CurlTransfer() { _session->Remove(*this); }

std::optional<std::int64_t> CurlTransfer::ContentLength() const {
  curl_off_t length = -1;
  curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) return std::nullopt;
  return length;
}

void CurlTransfer::Complete(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  if (status >= kFirstErrorStatus) {
    End(fmt::format("HTTP error {}", status));
  } else if (_isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    End(fmt::format("Request cut off: the answer holds more than {} bytes", _mostBytes));
  } else if (_isOutOfMemory) {
    const std::size_t held = _body.size();
    std::string().swap(_body);  // Gives the memory back at once.
    End(fmt::format("Request cut off: no memory is left for more than {} bytes", held));
  } else if (result != CURLE_OK) {
    End(_errorDetail[0] ? _errorDetail : curl_easy_strerror(result));
  } else {
    End("");
  }
}

// The speed is an average over stretches of `_slowSeconds`, laid end to end: a pause does not fail a download that
// makes up for it within its stretch.
void CurlTransfer::FailIfStalledOrSlow() {
  const double now = _session->Now();
  if (_stallSeconds > 0 && now - _lastMovedAt > _stallSeconds) {
    return End(fmt::format("Request timed out: nothing arrived for {} seconds", _stallSeconds));
  }
  const double stretch = now - _stretchBegan;
  if (_slowSeconds <= 0 || stretch < _slowSeconds) return;
  if (static_cast<double>(_movedBytes - _movedBytesBefore) < stretch * static_cast<double>(_slowestBytesPerSecond)) {
    return End(fmt::format("Request timed out: fewer than {} bytes a second arrived for {} seconds",
                           _slowestBytesPerSecond, _slowSeconds));
  }
  _stretchBegan = now;
  _movedBytesBefore = _movedBytes;
}

std::size_t CurlTransfer::OnHeader(char*, std::size_t size, std::size_t count, void* self) noexcept {
  static_cast<CurlTransfer*>(self)->Moved(size * count);
  return size * count;
}

// Past the limit, or past what memory holds, the transfer ends as though the connection were lost; libcurl takes a
// short count for that.
std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) noexcept {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  transfer.Moved(bytes);
  const std::int64_t most = transfer._mostBytes;
  if (most > 0 && std::ssize(transfer._body) + static_cast<std::int64_t>(bytes) > most) {
    transfer._isTooLarge = true;
    return 0;
  }
  try {
    transfer._body.append(data, bytes);
  } catch (const std::bad_alloc&) {
    transfer._isOutOfMemory = true;
    return 0;
  }
  return bytes;
}

void CurlTransfer::Moved(std::size_t bytes) {
  _lastMovedAt = _session->Now();
  _movedBytes += static_cast<std::int64_t>(bytes);
}

void CurlTransfer::End(std::string error) {
  _done = true;
  _error = std::move(error);
  _session->Remove(*this);
}

}  // namespace

CurlHttp::CurlHttp(std::shared_ptr<const engine::Clock> clock)
    : _session(std::make_shared<CurlSession>(std::move(clock))) {}

std::unique_ptr<engine::HttpTransfer> CurlHttp::Send(const engine::HttpRequest& request) {
  return std::make_unique<CurlTransfer>(_session, request);
}

void CurlHttp::Pump() { _session->Pump(); }

bool CurlHttp::HasRequestsInFlight() const { return !_session->IsIdle(); }

void CurlHttp::WaitForRequests() {
  for (Pump(); HasRequestsInFlight(); Pump()) _session->WaitForNews();
}

}  // namespace platform
