/*
 * Collects the facts about the machine once, at construction, from uname, SDL and files under /etc
 * and /sys. A system file that cannot be read gives zero or empty text instead of an error. The
 * clipboard goes through SDL while its video subsystem is running, and otherwise through a string
 * kept here.
 */
#include "platform/system/desktop_device.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace platform {
namespace {

constexpr int kMostGraphicsCards = 4;
constexpr std::int64_t kBytesPerMegabyte = 1 << 20;

// What a system file begins with; the type's default when it cannot be read.
template <class Value>
Value ReadFirst(const std::string& path, std::ios_base& (*base)(std::ios_base&) = std::dec) {
  Value value{};
  std::ifstream(path) >> base >> value;
  return value;
}

// A digest, because the machine's own id is not for servers to see.
std::string UniqueId(const std::string& hostName) {
  // Without a machine id the host name stands in, and then renaming the machine changes the
  // result.
  const auto machineId = ReadFirst<std::string>("/etc/machine-id");
  return engine::Fingerprint("talvik device " + (machineId.empty() ? hostName : machineId));
}

void FindGraphicsCard(engine::DeviceFacts& facts) {
  // The search ends at the first card with a vendor id, so the memory read in that same round is
  // its own: 8589934592 bytes give 8192 megabytes.
  for (int card = 0; card < kMostGraphicsCards && facts.graphicsVendorId == 0; ++card) {
    const std::string folder = fmt::format("/sys/class/drm/card{}/device/", card);
    facts.graphicsVendorId = ReadFirst<int>(folder + "vendor", std::hex);
    facts.graphicsMemoryMegabytes =
        static_cast<int>(ReadFirst<std::int64_t>(folder + "mem_info_vram_total") / kBytesPerMegabyte);
  }
}

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

DesktopDevice::DesktopDevice(engine::ApplicationFacts installed) {
  application = std::move(installed);

  // Zeroed, so that the names are empty if uname fails.
  utsname system{};
  uname(&system);
  facts.platform = engine::Platform::Linux;
  facts.name = system.nodename;
  facts.uniqueId = UniqueId(facts.name);
  facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  facts.processorCount = SDL_GetCPUCount();
  facts.systemMemoryMegabytes = SDL_GetSystemRAM();
  FindGraphicsCard(facts);
}

std::string DesktopDevice::Clipboard() const {
  if (!HasWindowSystem()) return _ownClipboard;
  const engine::Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
  // Kept in either case: SDL needs the terminating null that a string_view may lack, and Clipboard
  // falls back on this copy.
  _ownClipboard = text;
  if (HasWindowSystem() && SDL_SetClipboardText(_ownClipboard.c_str()) != 0) {
    engine::LogError(fmt::format("cannot set the clipboard: {}", SDL_GetError()));
  }
}

}  // namespace platform
