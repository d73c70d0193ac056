/*
 * Replaces the expressions between double braces with their numbers, worked out straight from the
 * text without a syntax tree. Substitute finds the braces and hands what lies between them to a
 * fresh Parser. Its methods call one another from the loosest operator down to a single operand,
 * and take what they read off the front of one shared view. Functions come from a constant table
 * that also says how many arguments each takes.
 */
#include "drawing/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "drawing/source_error.h"

namespace pack {
namespace {

using Arguments = std::span<const double>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr std::size_t kAnyNumber = SIZE_MAX;

// Knows the problem but not the file. Substitute catches it and adds the file and the expression.
class ExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Moves through evenly spaced poses as the first argument goes from 0 to 1. keys(0.25, 0, 10, 20)
// has the position 0.25 * 2 = 0.5, halfway between 0 and 10, and gives 5.
double Keys(Arguments arguments) {
  const Arguments poses = arguments.subspan(1);
  const double position = std::clamp(arguments[0], 0.0, 1.0) * static_cast<double>(poses.size() - 1);
  // NaN passes through the clamp, and turning it into an index would be undefined.
  if (std::isnan(position)) return position;
  const auto before = static_cast<std::size_t>(position);
  // At the last pose there is no next one, so it is blended with itself.
  return std::lerp(poses[before], poses[std::min(before + 1, poses.size() - 1)], position - std::floor(position));
}

// Integer mixing, so that every machine draws the same picture.
double Noise(Arguments arguments) {
  // Inputs are rounded to steps of 1/4096, so those that fall on the same step get the same noise.
  constexpr double kStepsPerUnit = 4096;
  auto bits = static_cast<std::uint64_t>(std::llround(arguments[0] * kStepsPerUnit)) + 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
  // below 1.
  return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

struct Function {
  std::string_view name;
  std::size_t fewestArguments;
  std::size_t mostArguments;
  double (*apply)(Arguments);
};

// Angles are in degrees. The functions read their arguments unchecked, so the counts here must
// cover what each one uses. clamp gives the upper bound when the bounds cross, where std::clamp
// would be undefined: clamp(5, 10, 3) is 3.
constexpr Function kFunctions[] = {
    {"abs", 1, 1, [](Arguments a) { return std::abs(a[0]); }},
    {"clamp", 3, 3, [](Arguments a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"cos", 1, 1, [](Arguments a) { return std::cos(a[0] * kRadiansPerDegree); }},
    {"floor", 1, 1, [](Arguments a) { return std::floor(a[0]); }},
    {"fract", 1, 1, [](Arguments a) { return a[0] - std::floor(a[0]); }},
    {"keys", 2, kAnyNumber, Keys},
    {"max", 2, kAnyNumber, [](Arguments a) { return std::ranges::max(a); }},
    {"min", 2, kAnyNumber, [](Arguments a) { return std::ranges::min(a); }},
    {"mix", 3, 3, [](Arguments a) { return std::lerp(a[0], a[1], a[2]); }},
    {"noise", 1, 1, Noise},
    {"pow", 2, 2, [](Arguments a) { return std::pow(a[0], a[1]); }},
    {"sin", 1, 1, [](Arguments a) { return std::sin(a[0] * kRadiansPerDegree); }},
    {"sqrt", 1, 1, [](Arguments a) { return std::sqrt(a[0]); }},
};

// Recursive descent, one method for each level of precedence, that works the value out as it reads.
class Parser {
 public:
  Parser(std::string_view text, const Variables& variables) : _rest(text), _variables(variables) {}

  double Whole() {
    const double value = Comparison();
    // The last Take that failed has skipped any trailing space, so whatever is left is a fault.
    if (!_rest.empty()) throw ExpressionError(fmt::format("unexpected \"{}\"", _rest));
    if (!std::isfinite(value)) throw ExpressionError("the result is no finite number");
    return value;
  }

 private:
  // A comparison gives 1 or 0 and chains from the left, so 3 > 2 > 1 becomes 1 > 1, which is 0.
  double Comparison() {
    for (double value = Sum();;) {
      if (Take('<')) {
        value = value < Sum();
      } else if (Take('>')) {
        value = value > Sum();
      } else {
        return value;
      }
    }
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Operand();;) {
      if (Take('*')) {
        value *= Operand();
      } else if (Take('/')) {
        value /= Operand();
      } else if (Take('%')) {
        const double period = Operand();
        // The remainder takes the sign of the period: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
        value -= period * std::floor(value / period);
      } else {
        return value;
      }
    }
  }

  double Operand() {
    // Signs bind tighter than the other operators. A plus has to be taken here, as std::from_chars
    // accepts none.
    if (Take('-')) return -Operand();
    if (Take('+')) return Operand();
    if (Take('(')) {
      const double value = Comparison();
      Expect(')');
      return value;
    }
    if (_rest.empty() || !std::isalpha(static_cast<unsigned char>(_rest.front()))) return Number();

    const std::string_view name = Name();
    if (Take('(')) return Call(name);
    const auto variable = _variables.find(name);
    if (variable == _variables.end()) throw ExpressionError(fmt::format("unknown name \"{}\"", name));
    return variable->second;
  }

  // The opening parenthesis is already taken. At least one argument is read, so an empty list
  // fails in Number.
  double Call(std::string_view name) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw ExpressionError(fmt::format("unknown function \"{}\"", name));
    std::vector<double> arguments;
    do {
      arguments.push_back(Comparison());
    } while (Take(','));
    Expect(')');
    if (arguments.size() < function->fewestArguments || arguments.size() > function->mostArguments) {
      throw ExpressionError(fmt::format("{} does not take {} arguments", name, arguments.size()));
    }
    return function->apply(arguments);
  }

  double Number() {
    double value = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    if (error != std::errc()) throw ExpressionError(fmt::format("expected a number before \"{}\"", _rest));
    _rest.remove_prefix(end - _rest.data());
    return value;
  }

  std::string_view Name() {
    const auto end = std::ranges::find_if_not(_rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    const std::string_view name(_rest.begin(), end);
    _rest.remove_prefix(name.size());
    return name;
  }

  // Skips white space even when the symbol does not follow. Operand relies on this before it looks
  // at the next character.
  bool Take(char symbol) {
    while (!_rest.empty() && std::isspace(static_cast<unsigned char>(_rest.front()))) _rest.remove_prefix(1);
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void Expect(char symbol) {
    if (!Take(symbol)) throw ExpressionError(fmt::format("expected \"{}\" before \"{}\"", symbol, _rest));
  }

  std::string_view _rest;
  const Variables& _variables;
};

}  // namespace

std::string Substitute(const std::string& file, std::string_view text, const Variables& variables) {
  // Values are rounded to four decimals, so 1/3 is written as 0.3333.
  constexpr double kPrecision = 10'000;
  std::string result;
  for (std::size_t open; (open = text.find("{{")) != text.npos;) {
    const std::size_t close = text.find("}}", open);
    if (close == text.npos) throw SourceError(file, fmt::format("{} has no closing braces", text.substr(open, 40)));
    const std::string_view expression = text.substr(open + 2, close - open - 2);
    try {
      // Adding zero turns a negative zero into a plain one.
      const double value = std::round(Parser(expression, variables).Whole() * kPrecision) / kPrecision + 0.0;
      result += fmt::format("{}{}", text.substr(0, open), value);
    } catch (const ExpressionError& error) {
      // Doubled braces print as single ones, so the message shows the expression within its own
      // two pairs.
      throw SourceError(file, fmt::format("{{{{{}}}}}: {}", expression, error.what()));
    }
    text.remove_prefix(close + 2);
  }
  return result += text;
}

}  // namespace pack
