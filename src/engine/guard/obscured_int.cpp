#include "engine/guard/obscured_int.h"

#include <random>

#include "engine/core/service.h"

namespace engine {
namespace {

// Not the game's generator: masks must differ from run to run, and must not move the game's draws.
std::uint64_t NewMask() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator();
}

// One to one in either argument, so that no change to a single field keeps the sum.
std::uint64_t Checksum(std::uint64_t mask, std::uint64_t masked) {
  constexpr std::uint64_t kOddMultiplier = 0x9E37'79B9'7F4A'7C15;
  const std::uint64_t mixed = (mask * kOddMultiplier + masked) * kOddMultiplier;
  return ~(mixed ^ mixed >> 32);
}

}  // namespace

ObscuredInt64::ObscuredInt64(std::int64_t value)
    : _mask(NewMask()),
      _masked(static_cast<std::uint64_t>(value) ^ _mask),
      _checksum(Checksum(_mask, _masked)),
      _decoy(value) {}

ObscuredInt64::operator std::int64_t() const {
  const auto value = static_cast<std::int64_t>(_masked ^ _mask);
  if (_decoy != value || _checksum != Checksum(_mask, _masked)) Service<TamperAlarm>().onTampering.Emit();
  return value;
}

}  // namespace engine
