#pragma once

#include "game/events/event_records.h"
#include "game/prelude.h"

namespace game {

namespace UpgradeIDs {
/// The slot machine's second reel.
inline constexpr int AdditionalSlotMachine = 2;
}  // namespace UpgradeIDs

/// The mirror of the player's timed upgrades.
namespace Upgrades {

/// False when they could not be loaded: those read before stand.
Task<bool> GetInitialData();
/// Nothing unless it is active.
std::optional<Upgrade> GetUpgradeById(int id);
/// All zero for an id without a row.
DefinitionUpgrades GetUpgradeDefinitionById(int id);

}  // namespace Upgrades
}  // namespace game
