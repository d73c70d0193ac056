/*
 * Signs bundle contents and separate texts with Ed25519, checks those signatures, and gives the
 * hash and checksum of whole files. Whatever is signed passes through SignedDigest, which ties a
 * name to its bytes. Seal and Unseal carry the signature inside the file, while Sign and IsSigned
 * handle it as hexadecimal text beside the data. A SigningKey holds just the raw private key, from
 * which a library key is made for each use.
 */
#include "engine/assets/bundle_seal.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zlib.h>

#include "engine/assets/archive.h"
#include "engine/core/digest.h"
#include "engine/core/owned.h"

namespace engine {
namespace {

// A file is this mark, then an archive of one chunk under the bundle's name and one with the signature.
constexpr std::string_view kMark = "TALVIK1\n";
// Unseal looks for this very name, so changing it makes every file sealed before count as damaged.
constexpr std::string_view kSignatureChunk = "signature";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSignatureSize = 64;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

const std::uint8_t* Unsigned(std::string_view bytes) { return AsBytes(bytes).data(); }
std::uint8_t* Writable(std::string& bytes) { return reinterpret_cast<std::uint8_t*>(bytes.data()); }

// Serves the signing side, where a failure is an exception; Verify answers false instead.
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the cryptography library failed");
}

// The name's length comes first, so that no bytes can move between the name and the content.
Digest SignedDigest(std::string_view name, std::string_view content) {
  // The name "ab" with content "c" goes in as "2:ab" and "c", the name "a" with "bc" as "1:a" and
  // "bc". Without the lengths both would be "abc" and share a signature.
  return Sha256({kMark, fmt::format("{}:{}", name.size(), name), content});
}

std::string SecretOf(const Key& key) {
  std::string secret(kKeySize, 0);
  std::size_t size = secret.size();
  // An empty key fails here, so Generate can hand over what the library returned without a look at
  // it.
  Require(key && EVP_PKEY_get_raw_private_key(key.get(), Writable(secret), &size) == 1);
  return secret;
}

Key PrivateKey(std::string_view secret) {
  Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Unsigned(secret), secret.size()));
  Require(key != nullptr);
  return key;
}

// What is signed is the SHA-256 digest, not the file. Ed25519 takes its message in one call and
// allows no separate digest type, hence the null in its place.
std::string SignDigest(const Digest& digest, std::string_view secret) {
  const Key key = PrivateKey(secret);
  const Context context(EVP_MD_CTX_new());
  std::string signature(kSignatureSize, 0);
  std::size_t size = signature.size();
  Require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
          EVP_DigestSign(context.get(), Writable(signature), &size, digest.data(), digest.size()) == 1);
  return signature;
}

// The public key comes as hexadecimal text, as PublicKey writes it. Text that is malformed or of
// the wrong length makes the check fail like a bad signature, without an exception.
bool Verify(const Digest& digest, std::string_view signature, std::string_view publicKey) {
  std::array<std::uint8_t, kKeySize> raw;
  std::size_t size = 0;
  if (OPENSSL_hexstr2buf_ex(raw.data(), raw.size(), &size, std::string(publicKey).c_str(), 0) != 1) return false;
  const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), size));
  const Context context(EVP_MD_CTX_new());
  // Compared with 1 because the library may also report an error as a negative number, which would
  // pass for true.
  return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), Unsigned(signature), signature.size(), digest.data(), digest.size()) == 1;
}

}  // namespace

BundleError::BundleError(Reason reason, std::string_view bundle, std::string_view detail)
    : std::runtime_error(fmt::format("The bundle {} was refused: {}", bundle, detail)), reason(reason) {}

SigningKey SigningKey::Generate() { return SigningKey(SecretOf(Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")))); }

SigningKey SigningKey::FromPem(std::string_view pem) {
  const Owned<BIO, BIO_free> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  const Key key(PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr));
  // The type has to be checked, since raw bytes can be read from other kinds of key too, such as
  // X25519.
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) {
    throw std::invalid_argument("the signing key is no private Ed25519 key in PEM form");
  }
  return SigningKey(SecretOf(key));
}

std::string SigningKey::PublicKey() const {
  std::array<std::uint8_t, kKeySize> raw;
  std::size_t size = raw.size();
  Require(EVP_PKEY_get_raw_public_key(PrivateKey(_secret).get(), raw.data(), &size) == 1);
  return ToHex(raw);
}

std::string SigningKey::Seal(std::string_view name, std::string_view content) const {
  const std::string signature = SignDigest(SignedDigest(name, content), _secret);
  // The order matters: Unseal takes the content from the first chunk and the signature from the
  // second.
  const Chunk chunks[] = {{name, content}, {kSignatureChunk, signature}};
  return std::string(kMark) + WriteArchive(chunks);
}

std::string SigningKey::Sign(std::string_view name, std::string_view text) const {
  return ToHex(AsBytes(SignDigest(SignedDigest(name, text), _secret)));
}

// The result is a view into the file's bytes, which must outlive it. Every error names the bundle
// that was asked for.
std::string_view Unseal(std::string_view name, std::string_view file, std::string_view publicKey) {
  using enum BundleError::Reason;
  if (!file.starts_with(kMark)) throw BundleError(NotABundle, name, "it is no bundle file");
  std::vector<Chunk> chunks;
  try {
    chunks = ReadArchive(file.substr(kMark.size()));
  } catch (const ArchiveError& error) {
    throw BundleError(Damaged, name, error.what());
  }
  // Must come before the chunks are used by index below; an archive with fewer than two would be
  // read past its end.
  if (chunks.size() != 2 || chunks[1].name != kSignatureChunk) throw BundleError(Damaged, name, "it has no signature");

  const auto [sealedName, content] = chunks[0];
  // Checks against the name inside the file, not the one asked for. A properly signed file of
  // another bundle thus gets past this step and is reported as WrongName, not as BadSignature.
  if (!Verify(SignedDigest(sealedName, content), chunks[1].data, publicKey)) {
    throw BundleError(BadSignature, name, "it was altered, or signed with another key");
  }
  // Without this comparison any signed bundle could stand in for any other.
  if (sealedName != name) throw BundleError(WrongName, name, fmt::format("the file is the bundle {}", sealedName));
  return content;
}

bool IsSigned(std::string_view name, std::string_view text, std::string_view signature, std::string_view publicKey) {
  // Only the form that Sign writes, so that a signature has one spelling.
  if (signature.size() != 2 * kSignatureSize ||
      signature.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    return false;
  }
  // The 128 digits admitted above fill these 64 bytes exactly.
  std::string raw(kSignatureSize, 0);
  std::size_t size = 0;
  return OPENSSL_hexstr2buf_ex(Writable(raw), raw.size(), &size, std::string(signature).c_str(), 0) == 1 &&
         size == kSignatureSize && Verify(SignedDigest(name, text), raw, publicKey);
}

// Covers the whole file with its mark and signature, whereas the signature covers only the mark,
// the name and the content.
std::string BundleHash(std::string_view file) { return Fingerprint(file); }

std::uint32_t BundleChecksum(std::string_view file) {
  // This variant takes the length as a size_t, so a large file's size is not cut down to an
  // unsigned int.
  return static_cast<std::uint32_t>(crc32_z(0, Unsigned(file), file.size()));
}

}  // namespace engine
