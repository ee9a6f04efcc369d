#pragma once

#include <optional>

#include "game/core/definitions/resort_definitions.h"

namespace game {

/// The first resort of the mode that `medals` are enough for and that is still locked.
std::optional<int> ResortUnlockedBy(int medals, TrackMode mode);

/// The resort that the latest of `medals` counted towards: the next one, or the one that it has just opened.
const DefinitionResortUnlock* ResortCountedTowards(int medals, TrackMode mode);

}  // namespace game
