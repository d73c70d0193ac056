#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart. A view that is returned points into the text.
namespace engine {

// Without the given characters at either end.
std::string_view Trimmed(std::string_view text, std::string_view characters = " \t\n\v\f\r");

// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

// What follows the last slash of a path; all of it when there is none.
std::string_view LastSegment(std::string_view path);

std::string ToLowerAscii(std::string_view text);

// The decimal number that is the whole text, if it fits its type.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace engine
