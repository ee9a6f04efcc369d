/*
 * Answers questions about the player's slots as a whole and works out the price of opening them
 * all.
 */
#include "game/collection/chests/slots/slot_rules.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/profile/profile.h"

namespace game {

bool IsAnyChestOpening() {
  return std::ranges::any_of(Profile::EquippedChests, [](const auto& slot) { return slot->IsBusy(); });
}

bool AreAllSlotsFull() {
  // An id of 0 marks an empty slot.
  return std::ranges::all_of(Profile::EquippedChests, [](const auto& slot) { return slot->id != 0; });
}

int OpenAllPrice(int fullPrice, std::span<const DefinitionChestUnlock> settings) {
  const auto row = std::ranges::find(settings, "unlock_all_discount", &DefinitionChestUnlock::name);
  const float factor = row == settings.end() ? 1 : engine::ParseNumber<float>(row->value).value_or(1);
  // The setting is a factor, not a reduction: 0.75 on 210 gems gives 157.5, cut to 157.
  return static_cast<int>(factor * static_cast<float>(fullPrice));
}

}  // namespace game
