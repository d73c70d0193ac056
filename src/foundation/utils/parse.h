#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/parse.h"

// Reading numbers from texts that people and peers have written.
namespace UtilsExtend {

// A text, or a run of bytes, does not have the form that was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A decimal number that fits its type, with nothing around it but a sign and white space.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = engine::Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return engine::ToNumber<Number>(text);
}

// The same, but anything else throws FormatError.
template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = TryParse<Number>(text)) return *number;
  throw FormatError("\"" + std::string(text) + "\" is not a number in range");
}

}  // namespace UtilsExtend
