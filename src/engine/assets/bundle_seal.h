#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The envelope of a bundle file. Bundles carry scripts and come over plain HTTP, so each is signed with Ed25519 over
// its name and its content, and nothing of it is used before the signature has been checked. A text that travels on its
// own, such as the update manifest, is signed the same way under a name that no bundle has, so that neither signature
// passes for the other.
namespace engine {

// A bundle that was refused. The message names the bundle and says why.
class BundleError : public std::runtime_error {
 public:
  enum class Reason {
    NotABundle,
    Damaged,       // Cut short, or otherwise out of shape.
    BadSignature,  // Altered, or signed with another key.
    WrongName,     // Sound, but not the bundle that was asked for.
    WrongVersion,  // Its hash or its checksum is not the one that was asked for.
  };

  BundleError(Reason reason, std::string_view bundle, std::string_view detail);

  Reason reason;
};

// The service that says whose bundles are trusted. While it is empty, every bundle is refused.
struct BundleKey {
  std::string publicKey;  // 64 hexadecimal digits.
};

// A private Ed25519 key, for those who make bundles.
class SigningKey {
 public:
  static SigningKey Generate();
  // Throws std::invalid_argument when the text is no such key.
  static SigningKey FromPem(std::string_view pem);

  std::string PublicKey() const;
  // The bytes of a bundle file.
  std::string Seal(std::string_view name, std::string_view content) const;
  // The signature of a text that travels beside it: 128 lower-case hexadecimal digits.
  std::string Sign(std::string_view name, std::string_view text) const;

 private:
  explicit SigningKey(std::string secret) : _secret(std::move(secret)) {}

  std::string _secret;
};

// The content of a bundle file, as a view into it. Throws BundleError.
std::string_view Unseal(std::string_view name, std::string_view file, std::string_view publicKey);

// Whether the signature is one that Sign gave for this name and text under the private half of the key.
bool IsSigned(std::string_view name, std::string_view text, std::string_view signature, std::string_view publicKey);

// What the update manifest says of a bundle file: 32 hexadecimal digits that tell its versions apart, and a CRC-32.
std::string BundleHash(std::string_view file);
std::uint32_t BundleChecksum(std::string_view file);

}  // namespace engine
