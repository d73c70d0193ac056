/*
 * Builds length-prefixed frames and cuts them out of a received stream. Parse hands each whole
 * frame to the callback in place, then moves an unfinished tail to the front of the buffer, where
 * the next bytes join it. After it returns false the buffer is left as it was, so Clear must come
 * before another stream.
 */
#include "protocol/net/tcp_frames.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/utils/bytes.h"

namespace TcpFrames {
namespace {

constexpr std::size_t kHeaderBytes = TCPDataLen + TCPMsgIdLen;

}  // namespace

engine::Bytes Build(std::int32_t msgId, engine::ByteView body) {
  engine::Bytes frame(kHeaderBytes + body.size());
  // The length counts the id but not itself: a body of 5 bytes gives a length of 9 and a frame of
  // 13.
  const auto length = static_cast<std::int32_t>(TCPMsgIdLen + body.size());
  // IntoBytesBigEnd writes the least significant byte first, as frames have it, whatever its name says.
  std::ranges::copy(UtilsExtend::IntoBytesBigEnd(length), frame.begin());
  std::ranges::copy(UtilsExtend::IntoBytesBigEnd(msgId), frame.begin() + TCPDataLen);
  std::ranges::copy(body, frame.begin() + kHeaderBytes);
  return frame;
}

bool Parser::Parse(std::size_t received, const OnFrame& onFrame) {
  engine::ByteView rest(_buffer.get(), _filled + received);
  while (rest.size() >= kHeaderBytes) {
    // Little-endian, whatever the name says.
    const std::int32_t length = UtilsExtend::BytesToIntBigEnd(rest);
    if (length <= 0) {
      rest = rest.subspan(1);  // No frame starts here; perhaps one does a byte further on.
      continue;
    }
    const std::size_t frameBytes = TCPDataLen + static_cast<std::size_t>(length);
    // A length of 3 makes 7 bytes, too few for the header; a length of 4 makes 8, a valid frame
    // with an empty body.
    if (frameBytes < kHeaderBytes || frameBytes > kLargestFrameBytes) {
      engine::LogError(fmt::format("the message server sent a frame of {} bytes, {}; it is given up", frameBytes,
                                   frameBytes < kHeaderBytes
                                       ? "too short for a message id"
                                       : fmt::format("more than the {} that one may have", kLargestFrameBytes)));
      return false;
    }
    // The limit above is the buffer's size, so a frame that gets here will fit once the rest has
    // come, and Room is not empty after a successful Parse.
    if (frameBytes > rest.size()) break;
    if (!onFrame(UtilsExtend::BytesToIntBigEnd(rest.subspan(TCPDataLen)),
                 rest.first(frameBytes).subspan(kHeaderBytes))) {
      return false;
    }
    rest = rest.subspan(frameBytes);
  }
  if (rest.data() != _buffer.get()) std::memmove(_buffer.get(), rest.data(), rest.size());
  _filled = rest.size();
  return true;
}

}  // namespace TcpFrames
