#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere; these are for the few places that need its characters.
namespace engine {

// Each malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// The length "in text units": UTF-16 units.
std::size_t Utf16Length(std::string_view text);

}  // namespace engine
