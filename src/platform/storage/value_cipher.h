#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "platform/system/system_entropy.h"

namespace platform {

// Seals values with AES-256-GCM. A sealed value is a random nonce, the enciphered text and a tag. The tag also covers
// the value's name, so that one value cannot pass for another. Each nonce comes from `random`.
class ValueCipher {
 public:
  static constexpr std::size_t kKeyBytes = 32;

  ValueCipher(engine::Bytes key, SystemEntropy random) : _key(std::move(key)), _random(std::move(random)) {}

  std::string Seal(std::string_view name, std::string_view text) const;

  // Nothing unless it was sealed under this key and name, and is unchanged.
  std::optional<std::string> Open(std::string_view name, std::string_view sealed) const;

 private:
  engine::Bytes _key;
  SystemEntropy _random;
};

}  // namespace platform
