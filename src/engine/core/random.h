#pragma once

#include <cstdint>

// The one generator that every draw of the game comes from: the same seed gives the same draws. Main thread only.
namespace engine::Random {

void Seed(std::uint64_t seed);

std::uint64_t Bits();

// A whole number from min up to but not including max; min when the two are equal. Reversed bounds count down from min.
int Range(int min, int max);

// A number from min to max, both included.
float Range(float min, float max);

}  // namespace engine::Random
