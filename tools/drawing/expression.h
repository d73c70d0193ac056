#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

// The arithmetic that drawings write between double braces. docs/assets.md lists its operators and functions.
namespace pack {

using Variables = std::map<std::string, double, std::less<>>;

class ExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ExpressionError for bad syntax, an unknown name or a result that is no finite number.
double Evaluate(std::string_view expression, const Variables& variables);

}  // namespace pack
