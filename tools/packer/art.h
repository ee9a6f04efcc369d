#pragma once

#include "packer/plan.h"

namespace packer {

/// Adds every picture of "art/": single drawings, families and flags.
void PlanArt(Plan& plan, const fs::path& sourceFolder, const fs::path& cacheFolder);

}  // namespace packer
