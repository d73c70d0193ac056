#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/bytes.h"

// The frames of the message server's protocol, the same in both directions. Integers are little-endian.
//
//   int32  how many bytes follow
//   int32  the message id
//   bytes  the body
namespace TcpFrames {

inline constexpr int TCPDataLen = 4;
inline constexpr int TCPMsgIdLen = 4;
inline constexpr std::int32_t heartBeatId = 10;
inline constexpr std::array<std::uint8_t, 8> heartBeatBytes{TCPMsgIdLen, 0, 0, 0, heartBeatId, 0, 0, 0};
inline constexpr std::size_t kLargestFrameBytes = 3 * 1024 * 1024;

engine::Bytes Build(std::int32_t msgId, engine::ByteView body);

// Cuts a stream into frames, in place: receive into Room, then tell Parse how much has come.
class Parser {
 public:
  // The body is good during the call only. False breaks the stream off, as a broken frame does.
  using OnFrame = std::function<bool(std::int32_t msgId, engine::ByteView body)>;

  std::span<std::uint8_t> Room() const { return {_buffer.get() + _filled, kLargestFrameBytes - _filled}; }

  // Forgets what is left of the last stream, for the next.
  void Clear() { _filled = 0; }

  // False when the stream is broken: a length is too short for an id, or too long for the buffer, which is logged; or a
  // frame was refused, which the refusal tells.
  bool Parse(std::size_t received, const OnFrame& onFrame);

 private:
  std::unique_ptr<std::uint8_t[]> _buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kLargestFrameBytes);
  std::size_t _filled = 0;
};

}  // namespace TcpFrames
