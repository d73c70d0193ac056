/*
 * Seals a value into one string of nonce, ciphertext and tag, and opens it by cutting at those
 * fixed widths. Both directions go through Transform, which sets key and nonce, takes in the name
 * and then turns the text over in place; Finish must come after it, to make or check the tag. A
 * failing library call throws, while a value that does not verify gives nothing.
 */
#include "platform/storage/value_cipher.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/ports/settings_store.h"

namespace platform {
namespace {

constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

using Context = engine::Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

enum class Direction { Open = 0, Seal = 1 };

std::uint8_t* Data(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

void Require(bool done) {
  if (!done) throw engine::SettingsError("the settings' cipher has failed");
}

// Runs the name and the text through the cipher, the text in place. The tag is left to the caller.
Context Transform(Direction direction, engine::ByteView key, std::string_view nonce, std::string_view name,
                  std::string& text) {
  Context context(EVP_CIPHER_CTX_new());
  int count = 0;
  Require(EVP_CipherInit_ex2(context.get(), EVP_aes_256_gcm(), key.data(), engine::AsBytes(nonce).data(),
                             static_cast<int>(direction), nullptr));
  // A null output marks the name as data that is authenticated but not enciphered; it has to go in
  // before the text.
  Require(
      EVP_CipherUpdate(context.get(), nullptr, &count, engine::AsBytes(name).data(), static_cast<int>(name.size())));
  Require(EVP_CipherUpdate(context.get(), Data(text), &count, Data(text), static_cast<int>(text.size())));
  return context;
}

// Makes the tag, or checks it. This mode has no output left to give.
bool Finish(const Context& context) {
  std::uint8_t unused = 0;
  int count = 0;
  return EVP_CipherFinal_ex(context.get(), &unused, &count) == 1;
}

}  // namespace

std::string ValueCipher::Seal(std::string_view name, std::string_view text) const {
  std::string nonce(kNonceBytes, '\0');
  std::string body(text);
  std::string tag(kTagBytes, '\0');
  try {
    _random.Fill(std::as_writable_bytes(std::span(nonce)));
  } catch (const engine::EntropyError& error) {
    engine::LogError(error.what());
    throw engine::SettingsError("no random bytes to seal a setting");
  }
  const Context context = Transform(Direction::Seal, _key, nonce, name, body);
  // The tag can be fetched only once Finish has run, an order that && keeps.
  Require(Finish(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, kTagBytes, tag.data()) == 1);
  return nonce + body + tag;
}

std::optional<std::string> ValueCipher::Open(std::string_view name, std::string_view sealed) const {
  // An empty text seals to 12 + 16 = 28 bytes, the least there can be; with fewer, the subtraction
  // below would wrap around.
  if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  std::string body(sealed.substr(kNonceBytes, sealed.size() - kNonceBytes - kTagBytes));
  std::string tag(sealed.substr(sealed.size() - kTagBytes));
  const Context context = Transform(Direction::Open, _key, sealed.substr(0, kNonceBytes), name, body);
  // Finish compares against this tag, so it is set first; until Finish succeeds, body is
  // unverified and must not be returned.
  Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, kTagBytes, tag.data()) == 1);
  if (!Finish(context)) return std::nullopt;
  return body;
}

}  // namespace platform
