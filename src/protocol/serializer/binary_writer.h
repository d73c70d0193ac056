#pragma once

#include <bit>
#include <string_view>

#include "protocol/serializer/format.h"

namespace Serializer {

// Produces the binary object format in one pass. It keeps the presence mask of the record being written: `Detect`
// collects the bits, and each `Write` then uses one up. The type of the value picks the encoding, so one `Write` serves
// every kind and every list and map of them.
class BinaryWriter {
 public:
  explicit BinaryWriter(ByteOrder byteOrder);

  // The output so far, and a fresh start with room for `size` bytes.
  Bytes ToBytes() const { return _buffer; }
  void Reset(std::uint32_t size);

  // The presence mask ("flag") and the bit that the next `Detect` stands for ("order").
  void Reset();
  void Detect(bool ignore);
  std::uint64_t GetFlag() const { return _flag; }
  void SetFlag(std::uint64_t flag) { _flag = flag; }
  std::uint64_t GetOrder() const { return _order; }
  void SetOrder(std::uint64_t order) { _order = order; }

  // One field: takes the next presence bit and writes the value if it is set.
  template <class T>
  void Write(const T& value) {
    if (RawIsSerialize()) RawWrite(value);
  }

  // The steps of `Write`, for code that handles presence bits itself.
  bool RawIsSerialize();
  void RawWriteLength(std::uint64_t length);
  void RawWriteString(std::string_view text);
  void RawWriteStruct(const ISerializable* record);
  template <class T>
  void RawWrite(const T& value);

  // Fixed-width numbers in the writer's byte order.
  void PutUint8(std::uint8_t value) { _buffer.push_back(value); }
  void PutUint16(std::uint16_t value) { Put(value, sizeof value); }
  void PutUint32(std::uint32_t value) { Put(value, sizeof value); }
  void PutUint64(std::uint64_t value) { Put(value, sizeof value); }
  static std::int32_t SingleToInt32Bits(float value);

 private:
  void Put(std::uint64_t value, std::size_t width);
  void Set(std::size_t offset, std::uint64_t value, std::size_t width);

  Bytes _buffer;
  ByteOrder _byteOrder;
  std::uint64_t _flag = 0;
  std::uint64_t _order = 1;
};

template <class T>
void BinaryWriter::RawWrite(const T& value) {
  if constexpr (NumberKind<T>) {
    Put(std::bit_cast<BitsOf<T>>(value), sizeof(T));
  } else if constexpr (std::same_as<T, Text>) {
    RawWriteString(value ? std::string_view(*value) : std::string_view());
  } else if constexpr (StructKind<T>) {
    RawWriteStruct(value.get());
  } else if constexpr (ListKind<T>) {
    RawWriteLength(value.size());
    for (const auto& element : value) RawWrite(element);
  } else if constexpr (MapKind<T>) {
    RawWriteLength(value.size());
    for (const auto& [key, mapped] : value) {
      RawWrite(key);
      RawWrite(mapped);
    }
  } else {
    RawWriteString(value);
  }
}

}  // namespace Serializer
