#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

enum class Platform { Android, Linux };

// The machine that the game runs on.
struct DeviceFacts {
  Platform platform = Platform::Android;
  std::string uniqueId;  // The same at every start.
  std::string name;
  std::string operatingSystem;
  int processorCount = 0;
  int systemMemoryMegabytes = 0;

  // 0 where the system does not tell.
  int graphicsMemoryMegabytes = 0;
  int graphicsVendorId = 0;  // A PCI vendor id.
};

// The game as it is installed there.
struct ApplicationFacts {
  std::string version;
  std::string companyName;

  // Absolute paths: the data that ships with the game, and where downloads may be kept.
  std::string shippedFolder;
  std::string cacheFolder;

  // The folder of the download server that holds this build's bundles. The desktop's are the phone's.
  std::string platformName = "Android";
};

// The port of the device: its facts and its clipboard. Main thread only.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;

  DeviceFacts facts;
  ApplicationFacts application;
};

inline Device& TheDevice() { return Service<Device>(); }

}  // namespace engine
