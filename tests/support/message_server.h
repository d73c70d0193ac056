#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/bytes.h"

namespace test {

// The far end of the TCP client: a real socket on loopback, which the test drives step by step. A step that the client
// leaves waiting for half a minute throws. It puts its cipher texts into the build settings.
class MessageServer {
 public:
  static constexpr const char* kAddress = "127.0.0.1";

  // It has its port from the start, but refuses connections until it listens.
  MessageServer();
  MessageServer(const MessageServer&) = delete;
  ~MessageServer();

  int Port() const { return _port; }
  void Listen() const;

  // Listens, but holds the next connection back until `Accept`, which then takes about a second: the kernel drops the
  // client's first attempts, and the client tries again only after that.
  void ListenSlowly();

  // Takes the next connection in place of the last; and closes it.
  void Accept();
  void Drop();

  // Reading gives fewer bytes than asked for only when the client has closed.
  void Write(engine::ByteView bytes) const;
  engine::Bytes Read(std::size_t count) const;

  // A frame with its body enciphered.
  static engine::Bytes Frame(std::int32_t msgId, engine::ByteView body);

 private:
  int _listener = -1;
  int _peer = -1;
  int _holdingBack = -1;  // A connection of its own that fills the queue of those not yet accepted.
  int _port = 0;
};

}  // namespace test
