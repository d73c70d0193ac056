#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The little that the source formats need to take their text apart.
namespace pack {

// The parts between runs of white space.
std::vector<std::string> Words(std::string_view text);
// What stands before and after the first separator. With none, the second part is empty.
std::pair<std::string, std::string> Cut(std::string_view text, char separator);

}  // namespace pack
