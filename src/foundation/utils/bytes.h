#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "foundation/utils/parse.h"

// Numbers as bytes, bytes as text, digests, ids and the DES cipher.
namespace UtilsExtend {

using IntBytes = std::array<std::uint8_t, 4>;

// Least significant byte first, whatever the names say. Reading ignores further bytes, and throws
// std::invalid_argument for fewer than four.
IntBytes IntoBytesBigEnd(std::int32_t num);
std::int32_t BytesToIntBigEnd(engine::ByteView data);

// Most significant byte first, whatever the names say. Reading gives 0 for any length but four.
IntBytes IntToBytesLittEnd(std::int32_t value);
std::int32_t BytesToIntLittEnd(engine::ByteView src);
inline IntBytes IntToBytes(std::int32_t value) { return IntToBytesLittEnd(value); }
inline std::int32_t BytesToInt(engine::ByteView src) { return BytesToIntLittEnd(src); }

constexpr std::int32_t SingleToInt32Bits(float value) { return std::bit_cast<std::int32_t>(value); }
constexpr float Int32BitsToSingle(std::int32_t value) { return std::bit_cast<float>(value); }

// Two lower-case digits a byte.
std::string ByesToHex(engine::ByteView bytes);

// Standard Base64 with padding. Reading skips white space and throws FormatError for anything else out of place.
std::string ToBase64(engine::ByteView bytes);
engine::Bytes Base64ToBytes(std::string_view text);

// The 16 bytes of the MD5 digest read as UTF-8, replacement characters and all; not a hex text.
std::string MD5Encrypt(std::string_view strText);

// A random id: the first half of a version 4 GUID, so always positive. It comes from the system's random source, and
// takes no draw of the game's generator.
std::int64_t UUID();

// DES in CBC mode with PKCS7 padding, under a key and a vector of 8 bytes each. A failure throws CipherError.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
engine::Bytes DesEncipher(engine::ByteView plain, engine::ByteView key, engine::ByteView iv);
engine::Bytes DesDecipher(engine::ByteView enciphered, engine::ByteView key, engine::ByteView iv);

// The same, but a failure is logged and gives nothing.
std::optional<engine::Bytes> EncryptFromBytes(engine::ByteView cryptBytes, engine::ByteView key, engine::ByteView iv);
std::optional<engine::Bytes> DecryptFromBytes(engine::ByteView cryptBytes, engine::ByteView key, engine::ByteView iv);

}  // namespace UtilsExtend
