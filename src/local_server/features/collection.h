#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// A skier or a skill as one player has it.
struct Holding {
  /// The row of its current level.
  const Item* item;
  /// Copies towards the next level.
  int amount = 0;

  bool Owned() const { return amount > 0 || item->level > 1; }
  bool AtLastLevel() const { return item->level == item->maxLevel; }
  bool HasCopiesToUpgrade() const { return !AtLastLevel() && amount >= item->upgradeAmount; }
};

/// What the player has of the family of `id`, which may be any level's. Throws if there is no such id.
Holding HoldingOf(Account& account, RewardType kind, int id);

/// All skiers and skills that the player holds or that an unlocked resort offers.
std::vector<Holding> UnlockedItems(Account& account);

void AddCopies(Account& account, RewardType kind, int id, int amount);

/// Stores the family's level and copies as given, asking no price.
void SetHolding(Account& account, const Holding& holding);

/// Raises the family by one level for free, spending no copies. It must not be at its last level.
void RaiseLevel(Account& account, const Holding& holding);

}  // namespace local_server
