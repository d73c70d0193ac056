/*
 * Checks that SystemEntropy falls back to a device file when the system call fails, and throws one
 * EntropyError when both fail, with the call and the path passed in so that each failure can be
 * staged.
 */
#include "platform/system/system_entropy.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace platform {
namespace {

using Call = SystemEntropy::SystemCall;

constexpr std::string_view kDeviceBytes = "8 bytes!";

std::uint64_t DeviceBits() {
  std::uint64_t bits = 0;
  // Copying the bytes as they lie in memory keeps the expected value right for either byte order.
  std::memcpy(&bits, kDeviceBytes.data(), sizeof bits);
  return bits;
}

Call Failing(int error) {
  return [error](std::span<std::byte>) -> ssize_t {
    errno = error;
    return -1;
  };
}

// What getrandom may do on a machine where it cannot be used, and what the device file then gives.
TEST(SystemEntropyTest, WhereTheCallFailsTheDeviceFileGivesTheBits) {
  const test::TempFolder folder;
  folder.Write("urandom", kDeviceBytes);
  // Claims to have filled 4 of the 8 bytes, which is neither an error nor enough, so the bits must
  // come from the file.
  const Call cutShort = [](std::span<std::byte> into) -> ssize_t { return static_cast<ssize_t>(into.size() / 2); };
  const std::pair<std::string, Call> calls[] = {
      {"missing", Failing(ENOSYS)}, {"filtered", Failing(EPERM)}, {"cut short", cutShort}};
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SystemEntropy(call, folder.Path() / "urandom").Bits(), DeviceBits());
    SystemEntropy theRealDevice(call);
    // With no path given the default device is used. Two equal draws of 64 bits are too unlikely
    // to matter.
    EXPECT_NE(theRealDevice.Bits(), theRealDevice.Bits());
  }
}

TEST(SystemEntropyTest, AnInterruptedCallIsAskedAgainAndTheFileIsLeftAlone) {
  int calls = 0;
  SystemEntropy entropy(
      [&calls](std::span<std::byte> into) -> ssize_t {
        if (++calls == 1) return Failing(EINTR)(into);
        return SystemEntropy::AskKernel(into);
      },
      "/nonexistent/urandom");
  // The path does not exist, so turning to the file would throw. The count of 2 shows one retry
  // after EINTR and no more.
  EXPECT_NO_THROW(entropy.Bits());
  EXPECT_EQ(calls, 2);
}

TEST(SystemEntropyTest, WithNeitherWayThereIsOneClearError) {
  const test::TempFolder folder;
  // Three bytes where 8 are needed: this device can be opened but gives too little.
  folder.Write("short", "4 b");
  for (const auto& device : {folder.Path() / "missing", folder.Path() / "short"}) {
    SCOPED_TRACE(device);
    SystemEntropy entropy(Failing(ENOSYS), device);
    try {
      entropy.Bits();
      ADD_FAILURE() << "no error";
    } catch (const engine::EntropyError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("no random numbers"));
      EXPECT_THAT(error.what(), testing::HasSubstr(device.string()));
    }
  }
}

}  // namespace
}  // namespace platform
