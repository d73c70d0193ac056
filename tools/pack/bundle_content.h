#pragma once

#include <string>

#include "pack/bundle_draft.h"

namespace pack {

// Puts a rendered bundle's sprites on sheets and writes its entries, ready to be sealed.
//
// Sprites on one sheet are drawn in one batch, but a sheet is decoded whole. So each atlas has sheets of its own, the
// frame sets share theirs, and so do the single sprites; but a large picture, such as a map's ground, lies alone.
std::string AssembleContent(const BundleDraft& bundle);

}  // namespace pack
