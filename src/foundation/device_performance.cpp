/*
 * Grades the device by its graphics vendor, processor count and memory. Checks that settle on Low
 * come first; then the tier table is searched from the best down, and a device that meets no row
 * is Low as well.
 */
#include "foundation/device_performance.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ports/device.h"

namespace DevicePerformanceUtil {
namespace {

constexpr int kIntegratedGraphicsVendor = 0x8086;
constexpr int kMostLowTierProcessors = 4;

// The least megabytes for each tier, best first.
constexpr struct {
  DevicePerformanceLevel level;
  int graphicsMemory, systemMemory;
} kTiers[] = {
    {DevicePerformanceLevel::High, 6000, 8000},
    {DevicePerformanceLevel::Mid, 2000, 4000},
};

}  // namespace

DevicePerformanceLevel GetDevicePerformanceLevel() {
  const engine::DeviceFacts& facts = engine::TheDevice().facts;
  if (facts.graphicsVendorId == kIntegratedGraphicsVendor) return DevicePerformanceLevel::Low;

  engine::LogInfo(fmt::format("CPU核心数:{}", facts.processorCount));
  // The limit itself still counts as Low: 4 processors end here, 5 go on to the memory check.
  if (facts.processorCount <= kMostLowTierProcessors) return DevicePerformanceLevel::Low;

  engine::LogInfo(fmt::format("显存:{}", facts.graphicsMemoryMegabytes));
  engine::LogInfo(fmt::format("内存:{}", facts.systemMemoryMegabytes));
  for (const auto& [level, graphicsMemory, systemMemory] : kTiers) {
    // Both amounts must suffice: 8000 of graphics memory with 6000 of system memory misses High
    // and gives Mid.
    if (facts.graphicsMemoryMegabytes >= graphicsMemory && facts.systemMemoryMegabytes >= systemMemory) return level;
  }
  return DevicePerformanceLevel::Low;
}

}  // namespace DevicePerformanceUtil
