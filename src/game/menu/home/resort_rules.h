#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/definitions/resort_definitions.h"
#include "game/core/modes.h"

namespace game {

/// The ids of a mode's resorts, each once, in the order in which the rows first name them.
std::vector<int> ResortsOfMode(std::span<const DefinitionResorts> rows, TrackMode mode);

/// The index of the last of `resorts` that is unlocked, or 0.
size_t FurthestUnlockedResort(std::span<const int> resorts, const std::set<int>& unlocked);

bool HasFreerideResort();

/// Whether a resort is announced but cannot be played yet.
bool IsComingSoon(int resortId);

/// The medals of the current mode that the player still has to win for a resort.
int MissingMedals(int resortId);

/// The current mode's medal, as a tag for texts and as pictures.
const std::string& MedalIcon();
engine::Sprite MediumMedal();
engine::Sprite SmallMedal();

}  // namespace game
