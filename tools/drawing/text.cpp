/*
 * Splits text into copies that do not depend on the text they came from.
 */
#include "drawing/text.h"

#include <sstream>

namespace pack {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Later separators stay in the second part: a:b:c cut at the colon gives a and b:c.
std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  return {std::string(text.substr(0, at)), std::string(at == text.npos ? "" : text.substr(at + 1))};
}

}  // namespace pack
