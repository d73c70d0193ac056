#include "platform/system/system_entropy.h"

#include <cerrno>
#include <system_error>

#include <sys/random.h>

namespace platform {

// Eight bytes are never cut short once the kernel's pool is ready; until it is, the call waits.
std::uint64_t SystemEntropy::Bits() {
  std::uint64_t bits = 0;
  ssize_t read = 0;
  do {
    read = getrandom(&bits, sizeof bits, 0);
  } while (read < 0 && errno == EINTR);
  if (read != sizeof bits)
    throw std::system_error(read < 0 ? errno : EIO, std::generic_category(), "the system gives no random numbers");
  return bits;
}

}  // namespace platform
