/*
 * Measures elapsed time on the steady clock, which setting the system's time does not move, while
 * Unix time follows the system clock.
 */
#include "platform/system/system_clock.h"

#include <ctime>

namespace platform {

namespace chrono = std::chrono;

double SystemClock::RealSeconds() const {
  return chrono::duration<double>(chrono::steady_clock::now() - _start).count();
}

std::int64_t SystemClock::UnixMilliseconds() const {
  return chrono::round<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  // An hour east of UTC gives 3600; a failed conversion gives 0.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace platform
