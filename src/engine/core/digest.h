#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

// Digests of data, and the hex text in which they are written.
namespace engine {

using Digest = std::array<std::uint8_t, 32>;

// Of all the parts, one after the other.
Digest Sha256(std::initializer_list<std::string_view> parts);

// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

// A name for the data: the first half of its digest, in hex.
std::string Fingerprint(std::string_view data);

}  // namespace engine
