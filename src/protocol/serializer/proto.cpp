/*
 * Turns one record, or null, into bytes with a fresh little-endian writer.
 */
#include "protocol/serializer/proto.h"

namespace Serializer::Proto {

Bytes Marshal(const ISerializable* record) {
  BinaryWriter writer(ByteOrder::LittleEndian);
  writer.RawWriteStruct(record);
  return writer.ToBytes();
}

}  // namespace Serializer::Proto
