#pragma once

#include <memory>

#include "hotupdate/script/runtime/value.h"
#include "protocol/serializer/format.h"

// Records of the binary format as scripts have them: the host's, or objects of a class that declares its fields. The
// second kind is written and read exactly as a compiled record with those fields would be.
namespace ScriptBridge {

// Null for nil; what is no record throws InvalidCastError.
std::shared_ptr<Serializer::ISerializable> RecordOf(const Value& value);

// The way back, for a record that came out of RecordOf.
Value ValueOf(const std::shared_ptr<Serializer::ISerializable>& record);

// A new record of the type, or nil for the bytes of a null record. Throws Serializer::FormatError.
Value Unmarshal(Type type, engine::ByteView bytes);

}  // namespace ScriptBridge
