#pragma once

#include "local_server/core/context.h"

namespace local_server {

struct Wallet {
  int money;
  int gems;
  int level;
  /// Towards the next level.
  int experience;
};

Wallet WalletOf(Account& account);

// These take the price and return true, or take nothing and return false.
[[nodiscard]] bool SpendCoins(Account& account, int price);
[[nodiscard]] bool SpendGems(Account& account, int price);
/// With the `transaction` "MoneyForGem", gems make up for the coins that are missing.
[[nodiscard]] bool PayCoinPrice(Account& account, int price, std::string_view transaction);

/// What `shortfall` coins cost in gems, rounded as the game's dialog rounds it.
int GemsForCoins(const World& world, int shortfall);

/// Credits coins, gems, experience, or copies of a card or skill. A chest is made by `GrantChest`, and a
/// medal is a beaten task.
void Grant(Account& account, const Reward& reward);

/// Whether the player's level opens "clubs", "events" or the like.
bool HasUnlocked(Account& account, const std::string& element);

}  // namespace local_server
