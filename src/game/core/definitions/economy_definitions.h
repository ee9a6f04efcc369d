#pragma once

#include <string>

#include "engine/core/record.h"
#include "game/collection/reward_type.h"

namespace game {

struct DefinitionLevels {
  int level = 0;
  int experience = 0;
  RECORD(level, experience)
};

/// The player level at which a feature opens.
struct DefinitionUnlockableElements {
  std::string name;
  int level = 0;
  RECORD(name, level)
};

/// A daily deal as the server sends it.
struct DefinitionDailyDeals {
  int id = 0;
  std::string type_reward;
  int id_tier = 0;
  int id_type = 0;
  int amount = 0;
  int price_coins = 0;
  int price_gems = 0;
  int id_item = 0;
  RECORD(id, type_reward, id_tier, id_type, amount, price_coins, price_gems, id_item)
};

struct DefinitionDailyDeal {
  int deal_id = 0;
  std::string type_reward;
  int id_tier = 0;
  int id_type = 0;
  int amount = 0;
  int price_coins = 0;
  int price_gems = 0;
  int id_item = 0;
  RECORD(deal_id, type_reward, id_tier, id_type, amount, price_coins, price_gems, id_item)

  RewardType dealType() const;
  /// `money` or `gems`; `none` for a deal that costs neither.
  RewardType priceType() const;
};

/// What a chest holds for a player of a given level.
struct DefinitionLootboxRewards {
  int id = 0;
  int id_rarity = 0;                   ///< The chest's tier.
  int rank = 0;                        ///< The player's level.
  int t1 = 0, t2 = 0, t3 = 0, t4 = 0;  ///< Cards of each tier.
  int money = 0;
  int gems = 0;
  RECORD(id, id_rarity, rank, t1, t2, t3, t4, money, gems)
};

/// Timing and prices of a chest tier.
struct DefinitionLootboxChests {
  int id_chests = 0;
  int rarity = 0;  ///< The chest's tier.
  int time = 0;    ///< Seconds to unlock.
  int price = 0;
  int unlock_price_devaluation = 0;  ///< Gems for each started step of the wait that is skipped.
  int unlock_time_devaluation = 0;   ///< Seconds in such a step.
  RECORD(id_chests, rarity, time, price, unlock_price_devaluation, unlock_time_devaluation)
};

/// A named setting of chest unlocking.
struct DefinitionChestUnlock {
  std::string name;
  std::string value;
  RECORD(name, value)
};

/// How ads speed up a chest tier.
struct DefinitionAds {
  int id_rarity = 0;
  int time = 0;
  int amount = 0;
  int delay = 0;
  RECORD(id_rarity, time, amount, delay)
};

/// The pause before a full-screen ad at one milestone.
struct DefinitionInterstitialAds {
  int milestone = 0;
  int delay = 0;
  RECORD(milestone, delay)
};

struct DefinitionCoinsForGem {
  int pay_off_money = 0;
  int price_per_gem = 0;
  RECORD(pay_off_money, price_per_gem)
};

}  // namespace game
