#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// A number with at most 7 significant digits and no trailing zeros: "7.5", "90".
inline std::string GeneralNumber(float value) { return fmt::format("{:.7g}", value); }

// One bonus of a role, a piece or a talent: how it reads, with "{}" for the number, and how large it is.
struct Bonus {
  template <class Number>
  Bonus(std::string_view format, Number value) : format(format), value(static_cast<float>(value)) {}

  std::string_view format;
  float value;
};

// A line for each bonus that is above 0, in their order.
inline std::vector<std::string> BonusLines(std::initializer_list<Bonus> bonuses,
                                           std::string (*writeNumber)(float) = GeneralNumber) {
  std::vector<std::string> lines;
  for (const Bonus& bonus : bonuses) {
    if (bonus.value > 0) lines.push_back(fmt::format(fmt::runtime(bonus.format), writeNumber(bonus.value)));
  }
  return lines;
}
