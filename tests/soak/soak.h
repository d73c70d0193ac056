#pragma once

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <ranges>
#include <string_view>

#include "engine/core/parse.h"

// What the soak tests share. Each has a short form, which runs with every other test, and a long one with larger
// counts, which scripts/soak asks for by putting a seed into TALVIK_SOAK_SEED.
namespace soak {

inline const char* const kSeedText = std::getenv("TALVIK_SOAK_SEED");

inline bool IsLong() { return kSeedText != nullptr; }
inline std::uint64_t Seed() { return IsLong() ? engine::ToNumber<std::uint64_t>(kSeedText).value() : 1; }

// A line of figures, which scripts/soak shows.
inline void Report(std::string_view line) { std::cout << "soak: " << line << std::endl; }

// A test's own chance, which leaves the game's generator alone.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _bits(seed) {}

  int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(_bits); }
  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_bits); }
  bool OneIn(int times) { return Below(times) == 0; }
  const auto& Among(const std::ranges::random_access_range auto& choices) { return choices[Below(std::size(choices))]; }

 private:
  std::mt19937_64 _bits;
};

}  // namespace soak
