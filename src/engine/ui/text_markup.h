#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text_layout.h"

namespace engine {

// The characters of a text, each with the size, weight and colour that the style and the tags give it, but not yet
// measured or placed. What only looks like a tag stays in the text.
std::vector<TextLayout::Character> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
