#pragma once

#include <string>
#include <string_view>

namespace pack {

// Renders a recipe's text to a mono 16-bit WAV file at the recipe's loudness, or as near as it gets without clipping.
// Throws SourceError.
std::string RenderSound(const std::string& file, std::string_view text);

}  // namespace pack
