#pragma once

#include <vector>

#include "engine/assets/bundle_manifest.h"
#include "pack/bundle_draft.h"

namespace pack {

// Builds every template and scene as the game will, of the types in the ComponentRegistry service, and notes which
// bundles each one draws on. Throws a PackError that names the file and the node of each fault.
engine::BundleManifest::References CheckTemplates(const std::vector<BundleDraft>& bundles);

}  // namespace pack
