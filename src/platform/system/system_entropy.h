#pragma once

#include "engine/ports/entropy.h"

namespace platform {

// The kernel's random numbers.
class SystemEntropy final : public engine::Entropy {
 public:
  std::uint64_t Bits() override;
};

}  // namespace platform
