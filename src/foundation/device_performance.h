#pragma once

#include <cstdint>

enum class DevicePerformanceLevel : std::int32_t { Low, Mid, High };

// Sorts the device into a tier by its graphics vendor, processor count and memory, and logs the facts that it weighs.
namespace DevicePerformanceUtil {

DevicePerformanceLevel GetDevicePerformanceLevel();

}  // namespace DevicePerformanceUtil
