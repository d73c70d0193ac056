/*
 * Percent-encodes text one byte at a time.
 */
#include "engine/ports/http.h"

#include <fmt/core.h>

namespace engine {

std::string PercentEncoded(std::string_view text, std::string_view keep) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos || keep.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Where char is signed, the cast keeps a byte such as 0xC3 from being formatted as a
      // negative number; it becomes %C3.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace engine
