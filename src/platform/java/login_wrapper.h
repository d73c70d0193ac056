#pragma once

#include "engine/ports/java_bridge.h"

namespace platform {

// The desktop's stand-in for the application's Java login wrapper. Every login succeeds, as one local user, but for one
// by an empty role. The name check fails before a login; after it, it passes for the user, or for the game once a role
// has been selected.
engine::JavaRef MakeLoginWrapper(engine::JavaBridge& java);

}  // namespace platform
