#pragma once

#include "packer/plan.h"
#include "packer/svg_template.h"

namespace packer {

/// The PNG of an expanded drawing at `scale` pixels per unit. Results are kept in `cacheFolder` under a
/// digest of the drawing, so other presets and checkouts reuse them.
Output Rasterised(Snippet drawing, double scale, fs::path cacheFolder);

}  // namespace packer
