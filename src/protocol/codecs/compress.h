#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

// Gzip in memory, as the save is packed. Safe on any thread.
namespace Compress {

// Carries the reason why packing or unpacking failed.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stream that unpacks to more is refused. A save with 100,000 pieces of equipment takes under 4 MB.
inline constexpr std::size_t kMaxUnpackedBytes = 32 << 20;

// Bytes to a gzip stream and back.
engine::Bytes CompressData(engine::ByteView data);
engine::Bytes Decompress(engine::ByteView data);

// A text to the Base64 of its gzip stream and back. Bad Base64 throws what the decoder throws.
std::string CompressString(std::string_view text);
std::string DecompressString(std::string_view base64);

}  // namespace Compress
