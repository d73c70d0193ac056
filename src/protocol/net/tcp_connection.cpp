#include "protocol/net/tcp_connection.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

// One thread runs every handler, so they need no memory fences; the thread sanitizer cannot follow those.
#define ASIO_DISABLE_FENCED_BLOCK

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/utils/time.h"

namespace {

using asio::ip::tcp;

constexpr std::int64_t kHeartbeatGapSeconds = 15;
constexpr double kHeartbeatCheckSeconds = 1;

// A server that never accepts would otherwise be given up by the kernel only after minutes. This is as long as the
// reconnect dialog waits between attempts.
constexpr double kConnectSeconds = 5;

// What a peer that stops reading may leave unsent before it counts as lost: a live one takes what the game sends as
// it comes, and the socket itself holds megabytes more.
constexpr std::size_t kMostUnsentBytes = 64 * 1024 * 1024;

// The checks go by the game's clock, which cannot be waited on; this is how often it is read.
constexpr std::chrono::milliseconds kClockPollGap{50};

tcp::endpoint EndPointOf(const std::string& addr, int port) {
  std::error_code error;
  const asio::ip::address address = asio::ip::make_address(addr, error);
  if (error || !std::in_range<std::uint16_t>(port)) {
    throw std::invalid_argument(fmt::format("{}:{} is not a numeric address and a port", addr, port));
  }
  return {address, static_cast<std::uint16_t>(port)};
}

// Once the thread runs, it alone touches the members, but for the state and the flag.
class AsioConnection final : public TcpConnection {
 public:
  AsioConnection(const tcp::endpoint& endPoint, std::int64_t& lastHeartbeatSec, TcpFrames::Parser& parser,
                 TcpFrames::Parser::OnFrame onFrame)
      : _endPoint(endPoint), _onFrame(std::move(onFrame)), _parser(parser), _lastHeartbeatSec(lastHeartbeatSec) {
    _parser.Clear();
    _socket.open(_endPoint.protocol());
    _socket.non_blocking(true);
    _socket.async_connect(_endPoint, [this](std::error_code error) { OnConnect(error); });
    PollClock();
    _thread = std::jthread([this] { Serve(); });
  }

  ~AsioConnection() override {
    asio::post(_io, [this] { Close(); });
  }

  bool IsConnected() const override { return _state == State::Up; }
  bool TakeError() override { return _failed.exchange(false); }

  // A connect may take seconds, and the first heartbeat falls due after one: what is sent meanwhile waits.
  void Send(engine::Bytes frame) override {
    if (_state == State::Down) {
      _failed = true;
      return;
    }
    asio::post(_io, [this, frame = std::move(frame)] {
      if (_state == State::Down) return;  // The failure is known already.
      if (_outbox.size() + frame.size() > kMostUnsentBytes) {
        engine::LogError(fmt::format("the message server has left {} bytes unread; it is given up", _outbox.size()));
        return Fail();
      }
      const bool wasIdle = _outbox.empty();
      _outbox.insert(_outbox.end(), frame.begin(), frame.end());
      if (wasIdle && _state == State::Up) Flush();
    });
  }

 private:
  enum class State { Connecting, Up, Down };

  void Serve() {
    while (!_io.stopped()) {
      try {
        _io.run();
      } catch (const std::exception& error) {
        engine::LogLine(engine::LogLevel::Exception, error.what());
        Fail();
      }
    }
  }

  void OnConnect(std::error_code error) {
    if (_state == State::Down) return;  // Given up already.
    if (error) return FailToConnect();
    _socket.set_option(tcp::no_delay(true), error);
    engine::LogInfo("服务器连接成功");
    _state = State::Up;
    Receive();
    if (!_outbox.empty()) Flush();
  }

  void Receive() {
    const std::span<std::uint8_t> room = _parser.Room();
    _socket.async_read_some(asio::buffer(room.data(), room.size()), [this](std::error_code error, std::size_t bytes) {
      if (_state == State::Down) return;  // Given up already, and told why.
      if (error) {
        engine::LogInfo(error == asio::error::eof
                            ? "the message server has closed the connection"
                            : fmt::format("receiving from the message server failed: {}", error.message()));
      }
      if (error || !_parser.Parse(bytes, _onFrame)) return Fail();
      Receive();
    });
  }

  // Writes at once what the socket takes, so that a close right behind a send does not lose it.
  void Flush() {
    std::error_code error;
    const std::size_t written = _socket.write_some(asio::buffer(_outbox), error);
    if (error && error != asio::error::would_block) {
      engine::LogInfo(fmt::format("sending to the message server failed: {}", error.message()));
      return Fail();
    }
    _outbox.erase(_outbox.begin(), _outbox.begin() + static_cast<std::ptrdiff_t>(written));
    if (!_outbox.empty()) {
      _socket.async_wait(tcp::socket::wait_write, [this](std::error_code) {
        if (_state != State::Down) Flush();
      });
    }
  }

  void PollClock() {
    const double now = engine::RealSeconds();
    if (_state == State::Connecting && now >= _connectDeadline) FailToConnect();
    if (now >= _nextCheckAt) {
      _nextCheckAt = now + kHeartbeatCheckSeconds;
      SendHeartbeatIfDue();
    }
    _timer.expires_after(kClockPollGap);
    _timer.async_wait([this](std::error_code) { PollClock(); });
  }

  void SendHeartbeatIfDue() {
    const std::int64_t now = UtilsExtend::CurTimeOfSeconds();
    if (now - _lastHeartbeatSec < kHeartbeatGapSeconds) return;
    _lastHeartbeatSec = now;
    SendHeartbeat();
  }

  void FailToConnect() {
    engine::LogInfo(fmt::format("({}:{})连接失败", _endPoint.address().to_string(), _endPoint.port()));
    Fail();
  }

  void Fail() {
    std::error_code ignored;
    _socket.close(ignored);
    engine::Bytes().swap(_outbox);
    _state = State::Down;
    _failed = true;
  }

  void Close() {
    _io.stop();
    std::error_code error;
    if (_socket.is_open()) _socket.shutdown(tcp::socket::shutdown_both, error);
    if (error) engine::LogInfo(error.message());
  }

  const tcp::endpoint _endPoint;
  const TcpFrames::Parser::OnFrame _onFrame;
  TcpFrames::Parser& _parser;
  engine::Bytes _outbox;  // What the socket has not taken yet, and all that is sent while connecting.
  std::int64_t& _lastHeartbeatSec;
  const double _connectDeadline = engine::RealSeconds() + kConnectSeconds;
  double _nextCheckAt = engine::RealSeconds() + kHeartbeatCheckSeconds;
  std::atomic<State> _state = State::Connecting;
  std::atomic<bool> _failed = false;

  asio::io_context _io;
  tcp::socket _socket{_io};
  asio::steady_timer _timer{_io};
  std::jthread _thread;  // Last, so that it is joined first.
};

}  // namespace

std::unique_ptr<TcpConnection> TcpConnection::Open(const std::string& addr, int port, std::int64_t& lastHeartbeatSec,
                                                   TcpFrames::Parser& parser, TcpFrames::Parser::OnFrame onFrame) {
  const tcp::endpoint endPoint = EndPointOf(addr, port);
  try {
    return std::make_unique<AsioConnection>(endPoint, lastHeartbeatSec, parser, std::move(onFrame));
  } catch (const std::system_error& error) {
    throw StartError(error.what());
  }
}
