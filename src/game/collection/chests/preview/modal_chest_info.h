#pragma once

#include <vector>

#include "engine/core/record.h"
#include "game/core/definitions/economy_definitions.h"

namespace game {

/// At least `Amount` cards of the card tier `Tier`.
struct ModalAtLeastCards {
  int Tier = 0;
  int Amount = 0;
  RECORD(Tier, Amount)

  bool operator==(const ModalAtLeastCards&) const = default;
};

/// What a chest is known to hold before it is opened.
struct ModalChestInfo {
  /// For the player's level; all zero when the loot table has no such row.
  static ModalChestInfo FromTier(int tier);
  static ModalChestInfo FromDefinitions(const DefinitionLootboxRewards& row);

  int Tier = 0;
  int Cards = 0;
  int minCoins = 0, maxCoins = 0;
  /// A seller sets one of the two.
  int gemPrice = 0, coinPrice = 0;
  std::vector<ModalAtLeastCards> atLeastCards;
};

}  // namespace game
