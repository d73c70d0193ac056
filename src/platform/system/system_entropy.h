#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <utility>

#include <sys/types.h>

#include "engine/ports/entropy.h"

namespace platform {

// The kernel's random numbers, for ids and for keys. Both ways of reading them can be given, so that a test can take
// either away.
class SystemEntropy final : public engine::Entropy {
 public:
  // Fills the bytes as getrandom does: gives the count filled, or -1 with errno set.
  using SystemCall = std::function<ssize_t(std::span<std::byte> into)>;

  static ssize_t AskKernel(std::span<std::byte> into);

  explicit SystemEntropy(SystemCall systemCall = AskKernel, std::filesystem::path deviceFile = "/dev/urandom")
      : _systemCall(std::move(systemCall)), _deviceFile(std::move(deviceFile)) {}

  std::uint64_t Bits() override;

  // Fills the bytes, or throws engine::EntropyError. Any thread.
  void Fill(std::span<std::byte> into) const;

 private:
  SystemCall _systemCall;
  std::filesystem::path _deviceFile;
};

}  // namespace platform
