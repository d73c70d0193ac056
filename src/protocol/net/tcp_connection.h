#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "protocol/net/tcp_frames.h"

// One socket from its connect to its close, served by a thread of its own that sends, receives and keeps up the
// heartbeat. No operation waits for the peer. Destroying it sends what the socket still takes, and ends the thread.
class TcpConnection {
 public:
  // No socket could be made.
  class StartError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Starts connecting. The thread calls `onFrame` and has `lastHeartbeatSec`, a Unix time, and `parser`, which it
  // empties first, to itself while it runs. An address that is not numeric, or a port that is none, throws
  // std::invalid_argument.
  static std::unique_ptr<TcpConnection> Open(const std::string& addr, int port, std::int64_t& lastHeartbeatSec,
                                             TcpFrames::Parser& parser, TcpFrames::Parser::OnFrame onFrame);
  virtual ~TcpConnection() = default;

  virtual bool IsConnected() const = 0;

  // Whether connecting, sending or receiving has failed since this was last asked. A connect that is not up after five
  // seconds of the game's clock has failed.
  virtual bool TakeError() = 0;

  // Frames go out whole and in order. Those sent while connecting wait for the connection; sending once it has failed
  // or closed is a failure, and so is sending more than 64 MiB that the peer has not read.
  virtual void Send(engine::Bytes frame) = 0;
  void SendHeartbeat() { Send({TcpFrames::heartBeatBytes.begin(), TcpFrames::heartBeatBytes.end()}); }
};
