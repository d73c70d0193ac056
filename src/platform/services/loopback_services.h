#pragma once

#include <list>

#include "engine/core/clock.h"
#include "engine/ports/device.h"
#include "foundation/build_settings.h"
#include "platform/net/loopback_server.h"

namespace platform {

// The game's own servers, which let it run with no network. They speak the real protocols:
//
//   game server      the time and day counts by the given clock, the ad check, and gift codes, of which it knows none
//   log server       takes every event and writes it to the log
//   download server  the shipped folder in the download layout, and nothing outside it
class LoopbackServices {
 public:
  // Starts those that have no address in the settings, and writes theirs in. The clock must outlive them.
  LoopbackServices(BuildSettings& settings, const engine::Clock& clock, const engine::ApplicationFacts& application);

 private:
  std::list<LoopbackServer> _servers;
};

}  // namespace platform
