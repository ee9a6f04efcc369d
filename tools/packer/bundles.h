#pragma once

#include "packer/plan.h"

namespace packer {

/// Moves the packed files that `listFile` names into zips, and adds the manifest bundle and a digest of each.
void PlanBundles(Plan& plan, const fs::path& listFile);

}  // namespace packer
