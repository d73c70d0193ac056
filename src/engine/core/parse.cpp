/*
 * Cuts texts by searching bytes and narrowing views, so only the list of pieces and the lowered
 * copy allocate.
 */
#include "engine/core/parse.h"

namespace engine {

std::string_view Trimmed(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What is left after the last separator, so "a,,b" gives three pieces and an empty text gives
  // one empty piece.
  pieces.push_back(text);
  return pieces;
}

// Without a slash, npos + 1 wraps to 0 and the whole path stays.
std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace engine
