#include "engine/core/random.h"

#include <random>

#include "engine/core/service.h"

namespace engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are cut here.
struct Generator {
  std::mt19937_64 bits{std::random_device{}()};
};

}  // namespace

void Seed(std::uint64_t seed) { Service<Generator>().bits.seed(seed); }

std::uint64_t Bits() { return Service<Generator>().bits(); }

int Range(int min, int max) {
  if (min == max) return min;
  const std::int64_t span = std::int64_t{max} - min;
  const auto step = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Range(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  const double fraction = static_cast<double>(Bits() & kSteps) / kSteps;
  return static_cast<float>(min + (double{max} - min) * fraction);
}

}  // namespace engine::Random
