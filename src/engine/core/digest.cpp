/*
 * Computes SHA-256 with OpenSSL and writes digests as hex; Fingerprint chains the two.
 */
#include "engine/core/digest.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/owned.h"

namespace engine {

Digest Sha256(std::initializer_list<std::string_view> parts) {
  const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  bool isGood = context && EVP_DigestInit(context.get(), EVP_sha256());
  for (const std::string_view part : parts) {
    // Once a step fails, the rest are skipped and the check below throws. Nothing marks where a
    // part ends: {"ab", "c"} and {"a", "bc"} give the same digest.
    isGood = isGood && EVP_DigestUpdate(context.get(), part.data(), part.size());
  }
  Digest digest;
  if (!isGood || !EVP_DigestFinal(context.get(), digest.data(), nullptr)) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return digest;
}

std::string ToHex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Fingerprint(std::string_view data) {
  const Digest digest = Sha256({data});
  // Half of 32 bytes is 16, which makes 32 hex digits.
  return ToHex(ByteView(digest).first(digest.size() / 2));
}

}  // namespace engine
