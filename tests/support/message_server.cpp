/*
 * Plays the server's side of a message connection over blocking sockets, for one client at a time.
 * The constructor only binds a port; Listen or ListenSlowly has to come next, then Accept, and
 * only then Write and Read. Frame builds a message with the same key that the constructor puts
 * into the build settings.
 */
#include "support/message_server.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/service.h"
#include "foundation/build_settings.h"
#include "foundation/utils/bytes.h"

namespace test {
namespace {

// DES takes a key and an initialization vector of eight bytes each.
constexpr std::string_view kKey = "test-key";
constexpr std::string_view kIv = "test--iv";
// Lets a blocking call fail after 30 seconds, so that a client which never comes or never writes
// cannot hang the test.
constexpr timeval kPatience{.tv_sec = 30};

template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "the message server");
  return result;
}

}  // namespace

MessageServer::MessageServer() : _listener(Checked(socket(AF_INET, SOCK_STREAM, 0))) {
  engine::Service<BuildSettings>().messageKey = kKey;
  engine::Service<BuildSettings>().messageIv = kIv;

  // Accepted sockets inherit these.
  const int on = 1;
  Checked(setsockopt(_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
  Checked(setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience));
  Checked(setsockopt(_listener, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience));

  // The port stays zero, so that bind picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(kAddress)}};
  socklen_t size = sizeof address;
  Checked(bind(_listener, reinterpret_cast<sockaddr*>(&address), size));
  Checked(getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size));
  _port = ntohs(address.sin_port);
}

MessageServer::~MessageServer() {
  Drop();
  if (_holdingBack >= 0) close(_holdingBack);
  close(_listener);
}

void MessageServer::Listen() const { Checked(listen(_listener, SOMAXCONN)); }

void MessageServer::ListenSlowly() {
  // On Linux a backlog of 0 still leaves room for one waiting connection. The socket below takes
  // it, so that the client's own connect gets no further until Accept makes room.
  Checked(listen(_listener, 0));
  _holdingBack = Checked(socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {inet_addr(kAddress)}};
  Checked(connect(_holdingBack, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

void MessageServer::Accept() {
  Drop();
  if (_holdingBack >= 0) {
    // The placeholder connected first, so it is first in the queue and has to be taken out before
    // the client.
    close(Checked(accept(_listener, nullptr, nullptr)));
    // Set to -1, so that the next Accept does not wait for a placeholder again.
    close(std::exchange(_holdingBack, -1));
  }
  _peer = Checked(accept(_listener, nullptr, nullptr));
}

void MessageServer::Drop() {
  if (_peer >= 0) close(std::exchange(_peer, -1));
}

// A send may take only some of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL turns a
// closed connection into an exception, where SIGPIPE would kill the process.
void MessageServer::Write(engine::ByteView bytes) const {
  while (!bytes.empty()) bytes = bytes.subspan(Checked(send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
}

engine::Bytes MessageServer::Read(std::size_t count) const {
  engine::Bytes bytes(count);
  // Waits for the full count, but gets less if the client hangs up: 4 bytes of 10 asked for, or
  // none.
  bytes.resize(Checked(recv(_peer, bytes.data(), count, MSG_WAITALL)));
  return bytes;
}

engine::Bytes MessageServer::Frame(std::int32_t msgId, engine::ByteView body) {
  engine::Bytes frame;
  // An empty body is not enciphered, since padding could make it a block long.
  if (!body.empty()) frame = UtilsExtend::DesEncipher(body, engine::AsBytes(kKey), engine::AsBytes(kIv));
  // Each number goes in front, the id first and then the length, which thus counts the id but not
  // itself. Id 7 with no body gives 4, then 7: eight bytes in all.
  for (const bool isLength : {false, true}) {
    // Little-endian, whatever the name says, as the client reads it.
    const auto number = UtilsExtend::IntoBytesBigEnd(isLength ? static_cast<std::int32_t>(frame.size()) : msgId);
    frame.insert(frame.begin(), number.begin(), number.end());
  }
  return frame;
}

}  // namespace test
