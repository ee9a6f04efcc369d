#pragma once

#include "packer/plan.h"

namespace packer {

/// Adds a WAV file for every recipe in the YAML files of `recipeFolder`.
void PlanSounds(Plan& plan, const fs::path& recipeFolder);

}  // namespace packer
