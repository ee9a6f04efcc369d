#pragma once

#include "packer/plan.h"

namespace packer {

/// Brings "assets/" and "content/" of `buildFolder` up to date with the authored files of `sourceFolder`.
Changes Pack(const fs::path& sourceFolder, const fs::path& buildFolder, const fs::path& cacheFolder);

}  // namespace packer
