#include "platform/system/system_entropy.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <unistd.h>

namespace platform {
namespace {

// Fills the bytes from the device file, or says why it could not.
std::optional<std::string> ReadDevice(const std::filesystem::path& file, std::span<std::byte> into) {
  const int device = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (device < 0) return std::strerror(errno);
  std::optional<std::string> failure;
  while (!into.empty() && !failure) {
    const ssize_t read = ::read(device, into.data(), into.size());
    if (read > 0) {
      into = into.subspan(static_cast<std::size_t>(read));
    } else if (read == 0) {
      failure = "it ends early";
    } else if (errno != EINTR) {
      failure = std::strerror(errno);
    }
  }
  close(device);
  return failure;
}

}  // namespace

ssize_t SystemEntropy::AskKernel(std::span<std::byte> into) { return getrandom(into.data(), into.size(), 0); }

std::uint64_t SystemEntropy::Bits() {
  std::uint64_t bits = 0;
  Fill(std::as_writable_bytes(std::span(&bits, 1)));
  return bits;
}

// Up to 256 bytes are never cut short once the kernel's pool is ready; until it is, the call waits. An old kernel lacks
// the call, and some sandboxes filter it out, and there the device file serves.
void SystemEntropy::Fill(std::span<std::byte> into) const {
  ssize_t read = 0;
  do {
    read = _systemCall(into);
  } while (read < 0 && errno == EINTR);
  if (read == std::ssize(into)) return;

  const std::string callFailure = read < 0 ? std::strerror(errno) : "it gave too few bytes";
  const std::optional<std::string> deviceFailure = ReadDevice(_deviceFile, into);
  if (!deviceFailure) return;
  throw engine::EntropyError(fmt::format("the system gives no random numbers: getrandom fails ({}), and {} too ({})",
                                         callFailure, _deviceFile.string(), *deviceFailure));
}

}  // namespace platform
