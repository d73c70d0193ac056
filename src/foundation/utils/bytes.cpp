/*
 * Converts integers, Base64 text and hex to and from bytes or text, and wraps OpenSSL's DES and
 * MD5 along with a random 64-bit number. All DES calls meet in one function that throws
 * CipherError on failure. DesEncipher and DesDecipher let that error through, while
 * EncryptFromBytes and DecryptFromBytes log it and return nothing.
 */
#include "foundation/utils/bytes.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/utf8.h"
#include "engine/ports/entropy.h"

namespace UtilsExtend {
namespace {

constexpr std::size_t kDesBlockBytes = 8;

// The values are those that OpenSSL expects for its encrypt flag, so they must not change.
enum class Direction { Decipher = 0, Encipher = 1 };

// DES lives in OpenSSL's legacy provider. A context of its own keeps that provider away from the rest of the program.
class LegacyDes {
 public:
  const EVP_CIPHER* Cipher() const { return _cipher.get(); }

 private:
  // The order of these three members matters: the provider loads into the library context and the
  // cipher is fetched from it. Destruction runs in reverse, releasing the context last.
  engine::Owned<OSSL_LIB_CTX, OSSL_LIB_CTX_free> _library{OSSL_LIB_CTX_new()};
  engine::Owned<OSSL_PROVIDER, OSSL_PROVIDER_unload> _provider{OSSL_PROVIDER_load(_library.get(), "legacy")};
  engine::Owned<EVP_CIPHER, EVP_CIPHER_free> _cipher{EVP_CIPHER_fetch(_library.get(), "DES-CBC", nullptr)};
};

// Runs one complete DES-CBC operation with OpenSSL's default padding. Enciphering always pads, so
// 8 bytes become 16 and empty input becomes 8.
engine::Bytes Des(Direction direction, engine::ByteView input, engine::ByteView key, engine::ByteView iv) {
  if (key.size() != kDesBlockBytes || iv.size() != kDesBlockBytes) {
    throw CipherError("DES needs a key and an initialisation vector of 8 bytes each");
  }
  // Loaded once, at the first call with a valid key and vector size, and kept for the life of the
  // program. If loading fails, later calls fail too.
  static const LegacyDes des;
  const engine::Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  if (!des.Cipher() ||
      !EVP_CipherInit_ex2(context.get(), des.Cipher(), key.data(), iv.data(), static_cast<int>(direction), nullptr)) {
    throw CipherError("DES is not available");
  }
  // One spare block leaves room for the padding that enciphering adds.
  engine::Bytes output(input.size() + kDesBlockBytes);
  int body = 0;
  int tail = 0;
  // Update writes the whole blocks it can release, and Final appends the rest right after them.
  // When deciphering, Final also checks and strips the padding.
  if (!EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    throw CipherError("the DES data has a bad length or bad padding");
  }
  output.resize(body + tail);
  return output;
}

std::optional<engine::Bytes> DesOrLog(Direction direction, engine::ByteView input, engine::ByteView key,
                                      engine::ByteView iv) {
  // Only CipherError becomes an empty result; other exceptions, such as a failed allocation, still
  // reach the caller.
  try {
    return Des(direction, input, key, iv);
  } catch (const CipherError& error) {
    engine::LogError(error.what());
    return std::nullopt;
  }
}

}  // namespace

// Despite the name, the least significant byte comes first: 0x01020304 gives 04 03 02 01.
IntBytes IntoBytesBigEnd(std::int32_t num) {
  IntBytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(num >> (8 * i));
  return bytes;
}

// The inverse of IntoBytesBigEnd. It reads the first four bytes and ignores any after them.
std::int32_t BytesToIntBigEnd(engine::ByteView data) {
  if (data.size() < sizeof(std::int32_t)) throw std::invalid_argument("a 32-bit integer needs four bytes");
  return data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24;
}

IntBytes IntToBytesLittEnd(std::int32_t value) {
  IntBytes bytes = IntoBytesBigEnd(value);  // Least significant first, so reversed it is most significant first.
  std::ranges::reverse(bytes);
  return bytes;
}

// The most significant byte comes first, as IntToBytesLittEnd writes it. Unlike BytesToIntBigEnd
// it wants exactly four bytes and answers 0 for any other length, which looks the same as a stored
// 0.
std::int32_t BytesToIntLittEnd(engine::ByteView src) {
  return src.size() == sizeof(std::int32_t) ? src[0] << 24 | src[1] << 16 | src[2] << 8 | src[3] : 0;
}

std::string ByesToHex(engine::ByteView bytes) { return engine::ToHex(bytes); }

std::string ToBase64(engine::ByteView bytes) {
  // Every started group of three bytes takes four characters, so 5 bytes need 8, plus one for the
  // ending zero. The resize below then cuts that zero off.
  engine::Bytes text((bytes.size() + 2) / 3 * 4 + 1);  // OpenSSL ends it with a zero.
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(engine::AsText(text));
}

engine::Bytes Base64ToBytes(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr std::size_t kMostPadding = 2;

  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes padding anywhere, and decodes it as zeros.
  const std::size_t digits = std::min(packed.find_first_not_of(kAlphabet), packed.size());
  // Everything from the first character outside the alphabet on counts as padding, and the check
  // below rejects it unless it is at most two '=' signs. For "TWE=" there are 3 digits and 1
  // padding character.
  const std::size_t padding = packed.size() - digits;
  if (packed.size() % 4 != 0 || padding > kMostPadding || packed.find_first_not_of('=', digits) != std::string::npos) {
    throw FormatError("the text is not valid Base64");
  }
  engine::Bytes bytes(packed.size() / 4 * 3);
  EVP_DecodeBlock(bytes.data(), engine::AsBytes(packed).data(), static_cast<int>(packed.size()));
  // Each '=' stands for one byte that isn't there, so "TWE=" decodes to 3 bytes and keeps 2.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string MD5Encrypt(std::string_view strText) {
  std::array<std::uint8_t, 16> digest{};
  if (!EVP_Digest(strText.data(), strText.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw CipherError("MD5 is not available");
  }
  // The raw digest goes through a UTF-8 decode and encode, so callers get neither hex digits nor
  // the plain 16 bytes.
  return engine::EncodeUtf8(engine::DecodeUtf8(engine::AsText(digest)));
}

std::int64_t UUID() {
  constexpr int kRandomBits = 60;
  constexpr std::uint64_t kVersion = 4;
  // The top four bits hold 4 and the other 60 are random, so the result is always positive and its
  // hex form has 16 digits starting with 4.
  return static_cast<std::int64_t>(kVersion << kRandomBits | engine::TheEntropy().Bits() >> (64 - kRandomBits));
}

engine::Bytes DesEncipher(engine::ByteView plain, engine::ByteView key, engine::ByteView iv) {
  return Des(Direction::Encipher, plain, key, iv);
}

engine::Bytes DesDecipher(engine::ByteView enciphered, engine::ByteView key, engine::ByteView iv) {
  return Des(Direction::Decipher, enciphered, key, iv);
}

std::optional<engine::Bytes> EncryptFromBytes(engine::ByteView cryptBytes, engine::ByteView key, engine::ByteView iv) {
  return DesOrLog(Direction::Encipher, cryptBytes, key, iv);
}

std::optional<engine::Bytes> DecryptFromBytes(engine::ByteView cryptBytes, engine::ByteView key, engine::ByteView iv) {
  return DesOrLog(Direction::Decipher, cryptBytes, key, iv);
}

}  // namespace UtilsExtend
