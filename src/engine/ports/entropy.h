#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

#include "engine/core/service.h"

namespace engine {

// The system has no random numbers to give.
class EntropyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The port of the system's random source, for ids that must differ from one game and one machine to the next. Nothing
// that the game draws comes from here, so that making an id changes no draw of the generator. Main thread only.
class Entropy {
 public:
  virtual ~Entropy() = default;

  // Throws EntropyError when there are none.
  virtual std::uint64_t Bits() = 0;
};

inline Entropy& TheEntropy() { return Service<Entropy>(); }

// A source that repeats from its seed, for runs that must come out the same every time. It is not the generator.
class RepeatableEntropy final : public Entropy {
 public:
  explicit RepeatableEntropy(std::uint64_t seed) : _bits(seed) {}

  std::uint64_t Bits() override { return _bits(); }

 private:
  std::mt19937_64 _bits;
};

}  // namespace engine
