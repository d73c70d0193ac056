#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/random.h"

// Random numbers and random Chinese player names, all from the engine's generator.
namespace UtilsExtend {

// The whole-number form leaves its upper bound out.
inline int RandomRange(int min, int max) { return engine::Random::Range(min, max); }
inline float RandomRange(float min, float max) { return engine::Random::Range(min, max); }

// A surname and a given name: two to four characters.
std::string RandomName(bool man);

// Surnames, male given names and female given names.
extern const std::array<std::string_view, 283> firName;
extern const std::array<std::string_view, 449> manSecond;
extern const std::array<std::string_view, 1444> womanSecond;

}  // namespace UtilsExtend
