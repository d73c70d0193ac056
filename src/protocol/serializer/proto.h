#pragma once

#include "protocol/serializer/binary_reader.h"
#include "protocol/serializer/binary_writer.h"

// The way in and out of the binary object format: one whole record to bytes and back. Safe on any thread.
namespace Serializer::Proto {

// A null record is the single byte 0.
Bytes Marshal(const ISerializable* record);
inline Bytes Marshal(const ISerializable& record) { return Marshal(&record); }

// Null if the bytes hold a null record; bytes after the record are ignored. Throws FormatError.
template <std::derived_from<ISerializable> T>
Struct<T> Unmarshal(ByteView bytes) {
  return BinaryReader(bytes, ByteOrder::LittleEndian).RawRead<Struct<T>>();
}

// A deep copy by way of the bytes, so empty and missing texts change places.
template <std::derived_from<ISerializable> T>
Struct<T> CloneObject(const T* record) {
  return Unmarshal<T>(Marshal(record));
}

}  // namespace Serializer::Proto
