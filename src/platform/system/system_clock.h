#pragma once

#include <chrono>

#include "engine/core/clock.h"

namespace platform {

// The machine's clocks and time zone. Real time counts from this object's making.
class SystemClock final : public engine::Clock {
 public:
  double RealSeconds() const override;
  std::int64_t UnixMilliseconds() const override;
  int UtcOffsetSeconds(std::int64_t unixSeconds) const override;

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace platform
