/*
 * Appends numbers, texts and records to one growing buffer. A record takes two passes over its
 * fields: `Detect` gathers the presence mask, then `Serialize` uses it up from the lowest bit, so
 * both must visit the fields in the same order. A nested record works on the same mask members as
 * its parent, whose state is set aside until the child is done.
 */
#include "protocol/serializer/binary_writer.h"

#include <utility>

#include "foundation/utils/bytes.h"

namespace Serializer {
namespace {

constexpr std::uint32_t kInitialCapacity = 256;

}  // namespace

BinaryWriter::BinaryWriter(ByteOrder byteOrder) : _byteOrder(byteOrder) { Reset(kInitialCapacity); }

void BinaryWriter::Reset(std::uint32_t size) {
  _buffer.clear();
  _buffer.reserve(size);
}

void BinaryWriter::Reset() {
  _flag = 0;
  _order = 1;
}

void BinaryWriter::Detect(bool ignore) {
  if (!ignore) _flag |= _order;
  _order <<= 1;
}

bool BinaryWriter::RawIsSerialize() { return std::exchange(_flag, _flag >> 1) & 1; }

void BinaryWriter::RawWriteLength(std::uint64_t length) {
  // For example, 300 goes out as 0xAC 0x02: the low seven bits with the top bit set, then the
  // remaining 2.
  for (int written = 0; written < kMaxVarintBytes; ++written, length >>= 7) {
    if (length < 0x80) return PutUint8(static_cast<std::uint8_t>(length));
    PutUint8(static_cast<std::uint8_t>(length | 0x80));
  }
}

void BinaryWriter::RawWriteString(std::string_view text) {
  RawWriteLength(text.size());
  _buffer.insert(_buffer.end(), text.begin(), text.end());
}

void BinaryWriter::RawWriteStruct(const ISerializable* record) {
  if (!record) return RawWriteLength(0);

  const std::uint64_t outerFlag = _flag;
  const std::uint64_t outerOrder = _order;
  Reset();
  record->Detect(*this);
  // With the first and third of three fields present the mask is 5, and 5 * 2 + 1 = 11 is written;
  // the low bit tells the record from null.
  RawWriteLength(_flag << 1 | 1);

  // The size is filled in afterwards, which spares measuring the body first.
  const std::size_t sizeOffset = _buffer.size();
  PutUint32(0);
  const std::size_t bodyOffset = _buffer.size();
  record->Serialize(*this);
  // A body of 5 bytes is stored as 6, and the reader takes the one off again.
  Set(sizeOffset, _buffer.size() - bodyOffset + 1, sizeof(std::uint32_t));

  _flag = outerFlag;
  _order = outerOrder;
}

std::int32_t BinaryWriter::SingleToInt32Bits(float value) { return UtilsExtend::SingleToInt32Bits(value); }

void BinaryWriter::Put(std::uint64_t value, std::size_t width) {
  _buffer.resize(_buffer.size() + width);
  Set(_buffer.size() - width, value, width);
}

// Overwrites in place, so the bytes must already exist: `Put` grows the buffer first, and
// `RawWriteStruct` leaves four zero bytes.
void BinaryWriter::Set(std::size_t offset, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i, value >>= 8) {
    _buffer[offset + (_byteOrder == ByteOrder::LittleEndian ? i : width - 1 - i)] = static_cast<std::uint8_t>(value);
  }
}

}  // namespace Serializer
