#pragma once

#include "foundation/build_settings.h"

namespace app {

// The settings that this build was configured with.
BuildSettings ConfiguredSettings();

}  // namespace app
