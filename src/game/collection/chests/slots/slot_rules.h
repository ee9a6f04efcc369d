#pragma once

#include <span>

#include "game/core/definitions/economy_definitions.h"

namespace game {

/// Whether a slot is unlocking, or waits to be opened. Until none does, no other starts for free.
bool IsAnyChestOpening();
bool AreAllSlotsFull();

/// The gems for opening all slots at once. Without a readable discount it is the full price.
int OpenAllPrice(int fullPrice, std::span<const DefinitionChestUnlock> settings);

}  // namespace game
