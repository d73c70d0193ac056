#include "protocol/serializer/binary_reader.h"

#include <algorithm>

#include <fmt/format.h>

namespace Serializer {
namespace {

// Scripts can define a record that holds its own kind, and then the bytes would decide how deep the stack grows.
constexpr int kMaxDepth = 64;

}  // namespace

bool BinaryReader::RawIsSerialize() { return std::exchange(_flag, _flag >> 1) & 1; }

std::uint64_t BinaryReader::RawReadLength() {
  std::uint64_t length = 0;
  for (int i = 0; i < kMaxVarintBytes; ++i) {
    const std::uint64_t byte = GetUint8();
    length |= (byte & 0x7F) << (7 * i);
    if (byte < 0x80) break;
  }
  return length;
}

std::size_t BinaryReader::RawReadCount() {
  const std::uint64_t count = RawReadLength();
  Require(count);  // No element is shorter than a byte.
  return count;
}

std::string BinaryReader::RawReadString() {
  const auto bytes = Take(RawReadLength());
  return {bytes.begin(), bytes.end()};
}

bool BinaryReader::RawReadStruct(ISerializable& record) {
  const std::uint64_t presence = RawReadLength();
  if (presence == 0) return false;
  const std::uint32_t size = GetUint32();
  const std::uint64_t end = _position + size - 1;

  if (_depth == kMaxDepth) throw FormatError("records are nested too deeply");
  const std::uint64_t outerFlag = std::exchange(_flag, presence >> 1);
  ++_depth;
  record.Deserialize(*this);
  --_depth;
  _flag = outerFlag;

  // The stated size holds even where the fields took more. Without a limit, a list of such records could read one long
  // text over and over.
  if (_position > end) _rewound += _position - end;
  if (_rewound > _buffer.size()) throw FormatError("records overlap");
  _position = end;
  return true;
}

void BinaryReader::GetArray(std::span<std::uint8_t> target, std::uint64_t count) {
  if (count > target.size()) throw FormatError(fmt::format("{} bytes do not fit into {}", count, target.size()));
  std::ranges::copy(Take(count), target.begin());
}

void BinaryReader::Require(std::uint64_t count) const {
  if (_position > _buffer.size() || count > _buffer.size() - _position) {
    throw FormatError(
        fmt::format("the data ends early: {} bytes wanted at {} of {}", count, _position, _buffer.size()));
  }
}

ByteView BinaryReader::Take(std::uint64_t count) {
  Require(count);
  return _buffer.subspan(std::exchange(_position, _position + count), count);
}

std::uint64_t BinaryReader::Get(std::size_t width) {
  const auto bytes = Take(width);
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    value = value << 8 | bytes[_byteOrder == ByteOrder::BigEndian ? i : width - 1 - i];
  }
  return value;
}

}  // namespace Serializer
