#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/ordered_map.h"
#include "foundation/utils/parse.h"

// The binary object format, in which the save and every server message travel. It is positional: no names, no version.
//
//   record   varint (presence mask * 2 + 1), uint32 (body length + 1), the present fields in order; null is one 0 byte
//   number   fixed width, least significant byte first; a bool is a byte, an enumeration an int32, a float its bits
//   text     varint byte count, UTF-8
//   list     varint count, the elements
//   map      varint count, key and value in turn
//   varint   7 bits a byte, lowest first, the top bit set while another follows; at most 8 bytes
//
// A record may only grow at its end: an older reader steps over the new fields, a newer one finds them absent.
namespace Serializer {

using engine::Bytes;
using engine::ByteView;

class BinaryReader;
class BinaryWriter;

enum class ByteOrder { LittleEndian = 0, BigEndian = 1 };

inline constexpr int kMaxVarintBytes = 8;
inline constexpr std::size_t kMaxFields = kMaxVarintBytes * 7 - 1;  // The mask shares a varint with the not-null bit.

// Bytes that end early or make no sense.
using UtilsExtend::FormatError;

// A record of the format. The three operations go through the same fields in the same order; `Record` derives them from
// a field list.
class ISerializable {
 public:
  virtual ~ISerializable() = default;

  virtual void Serialize(BinaryWriter& writer) const = 0;
  virtual void Deserialize(BinaryReader& reader) = 0;
  virtual void Detect(BinaryWriter& writer) const = 0;
};

// The types of fields, besides plain numbers and enumerations. Texts inside collections cannot be missing and are
// std::string. An array is encoded like a list.
using Text = std::optional<std::string>;
template <class T>
using Struct = std::shared_ptr<T>;
template <class T>
using List = std::vector<T>;
template <class Key, class Value>
using Map = engine::OrderedMap<Key, Value>;

// The same types, told apart for templates.
template <class T>
concept NumberKind = std::is_arithmetic_v<T> ||(std::is_enum_v<T> && sizeof(T) == sizeof(std::int32_t));
template <class T>
concept StructKind = std::same_as<T, Struct<typename T::element_type>>;
template <class T>
concept ListKind = std::same_as<T, List<typename T::value_type>>;
template <class T>
concept MapKind = std::same_as<T, Map<typename T::key_type, typename T::mapped_type>>;

// The unsigned integer that carries the bits of a number.
template <NumberKind T>
using BitsOf = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                  std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                     std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

// Whether a field is left out of its record. Texts are the oddity that peers rely on: the empty text is left out and
// comes back missing, while a missing text is written and comes back empty.
template <class T>
bool IsAbsent(const T& field) {
  if constexpr (std::same_as<T, Text>) {
    return field && field->empty();
  } else if constexpr (NumberKind<T> || StructKind<T>) {
    return field == T{};
  } else {
    return field.empty();
  }
}

}  // namespace Serializer
