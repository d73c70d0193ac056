#pragma once

#include <bit>
#include <span>
#include <utility>

#include "protocol/serializer/format.h"

namespace Serializer {

// Consumes the binary object format in place; the bytes must outlive it. It keeps the presence mask of the record being
// read, of which each `Read` uses one bit. The bytes are not trusted: whatever they say, nothing outside them is read,
// work and memory stay in proportion to their length, and what makes no sense throws FormatError.
class BinaryReader {
 public:
  BinaryReader(ByteView bytes, ByteOrder byteOrder) : _buffer(bytes), _byteOrder(byteOrder) {}

  // One field: takes the next presence bit and reads a value if it is set. An absent one is zero, null or empty.
  template <class T>
  T Read() {
    return RawIsSerialize() ? RawRead<T>() : T{};
  }

  // The steps of `Read`, for code that handles presence bits itself. A count is a length that the remaining bytes can
  // hold. `RawReadStruct` fills the given record and is false for a null one.
  bool RawIsSerialize();
  std::uint64_t RawReadLength();
  std::size_t RawReadCount();
  std::string RawReadString();
  bool RawReadStruct(ISerializable& record);
  template <class T>
  T RawRead();

  // The cursor and the presence mask. A backup reads ahead without moving this reader.
  BinaryReader Backup() const { return *this; }
  void SkipByte(std::int64_t length) { _position += static_cast<std::uint64_t>(length); }
  std::uint64_t GetFlag() const { return _flag; }
  void SetFlag(std::uint64_t flag) { _flag = flag; }

  // Fixed-width numbers in the reader's byte order, and plain bytes.
  std::uint8_t GetUint8() { return Take(1).front(); }
  std::uint16_t GetUint16() { return RawRead<std::uint16_t>(); }
  std::uint32_t GetUint32() { return RawRead<std::uint32_t>(); }
  std::uint64_t GetUint64() { return RawRead<std::uint64_t>(); }
  void GetArray(std::span<std::uint8_t> target, std::uint64_t count);

 private:
  void Require(std::uint64_t count) const;
  ByteView Take(std::uint64_t count);
  std::uint64_t Get(std::size_t width);

  ByteView _buffer;
  std::uint64_t _position = 0;  // May lie outside the buffer; only reading there is an error.
  ByteOrder _byteOrder;
  std::uint64_t _flag = 0;
  int _depth = 0;              // Records entered and not yet left.
  std::uint64_t _rewound = 0;  // Bytes that records read beyond their stated size.
};

template <class T>
T BinaryReader::RawRead() {
  if constexpr (std::same_as<T, bool>) {
    return GetUint8() != 0;
  } else if constexpr (NumberKind<T>) {
    return std::bit_cast<T>(static_cast<BitsOf<T>>(Get(sizeof(T))));
  } else if constexpr (StructKind<T>) {
    auto record = std::make_shared<typename T::element_type>();
    return RawReadStruct(*record) ? record : nullptr;
  } else if constexpr (ListKind<T>) {
    const std::size_t count = RawReadCount();
    T list;
    list.reserve(count);
    while (list.size() < count) list.push_back(RawRead<typename T::value_type>());
    return list;
  } else if constexpr (MapKind<T>) {
    T map;
    for (std::size_t left = RawReadCount(); left > 0; --left) {
      auto key = RawRead<typename T::key_type>();
      if constexpr (StructKind<typename T::key_type>) {
        if (!key) throw FormatError("a map has a null key");
      }
      map.insert_or_assign(std::move(key), RawRead<typename T::mapped_type>());
    }
    return map;
  } else {
    return RawReadString();
  }
}

}  // namespace Serializer
