#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"

namespace autopilot {

/// Loads a race past all menus and starts its countdown, against the track's next unbeaten opponent. Without
/// `cardId` the skier races the card of the track's opponents, and with no skills unless `skillIds` names
/// some. Fails for an unknown track or card.
engine::Task<> StartRace(int trackId, std::optional<int> cardId = std::nullopt,
                         std::vector<int> skillIds = {});

}  // namespace autopilot
