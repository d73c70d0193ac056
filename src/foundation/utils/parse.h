#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart, and reading numbers from them.
namespace UtilsExtend {

// A text does not have the form that was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Without the given characters at either end.
std::string_view Trimmed(std::string_view text, std::string_view characters = " \t\n\v\f\r");

// The pieces between the separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ToLowerAscii(std::string_view text);

// A decimal number that fits its type, with nothing around it but a sign and white space.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// The same, but anything else throws FormatError.
template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = TryParse<Number>(text)) return *number;
  throw FormatError("\"" + std::string(text) + "\" is not a number in range");
}

}  // namespace UtilsExtend
