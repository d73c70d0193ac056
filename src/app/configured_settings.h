#pragma once

#include "foundation/build_settings.h"

namespace app {

// The settings that this build was configured with.
BuildSettings ConfiguredSettings();

// The public half of the key that its bundles are signed with, in hexadecimal digits.
std::string BundlePublicKey();

}  // namespace app
