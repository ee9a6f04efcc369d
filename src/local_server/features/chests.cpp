/*
 * Rolls what a chest holds from its tier and the player's level, credits it at once, and stores
 * the list under a new hash. GrantChest with a tier calls RollLoot, then the overload that credits
 * and stores, then the hooks for an opened chest. ChestContents only reads the list back, so
 * asking for it again pays nothing.
 */
#include "local_server/features/chests.h"

#include "local_server/core/features.h"
#include "local_server/core/secrets.h"
#include "local_server/features/collection.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

// Tiers 1 to 3 are read from the columns `t1` to `t3`.
constexpr int CARD_TIERS = 3;
constexpr double COIN_SPREAD = 0.05;
/// One tier's copies are dealt as a few stacks, so that the opening stays short.
constexpr int COPIES_PER_STACK = 5;
constexpr int MAX_STACKS = 4;

/// What a chest may hold of a tier, in random order; those at their last level only if there is nothing else.
std::vector<Holding> Candidates(Account& account, int tier) {
  std::vector<Holding> pool = UnlockedItems(account);
  std::erase_if(pool, [&](const Holding& holding) { return holding.item->tier != tier; });
  // An empty pool also counts as all at their last level, and stays empty.
  if (!std::ranges::all_of(pool, &Holding::AtLastLevel))
    std::erase_if(pool, std::mem_fn(&Holding::AtLastLevel));
  // DealCopies takes items from the front of the pool, so the order decides which are dealt.
  account.random.Shuffle(pool);
  return pool;
}

void DealCopies(Account& account, int tier, int copies, std::vector<Reward>& loot) {
  if (copies == 0) return;
  const std::vector<Holding> pool = Candidates(account, tier);
  // Twelve copies make 1 + 12 / 5 = 3 stacks if the pool has three items. The first gets about 4,
  // from 2 to 6; if it gets 5, the next shares 7 and gets 2 to 4. An empty pool deals nothing.
  for (int stacks = std::min({1 + copies / COPIES_PER_STACK, MAX_STACKS, static_cast<int>(pool.size())});
       stacks > 0; --stacks) {
    const int share = copies / stacks;
    // The last stack takes what is left, so the amounts add up to `copies` however the others
    // fell.
    const int amount = stacks == 1 ? copies : account.random.Between(share - share / 2, share + share / 2);
    // The index falls with each stack, so no two stacks use the same entry of the pool.
    const Item& item = *pool[stacks - 1].item;
    loot.push_back({item.kind, item.id, amount});
    copies -= amount;
  }
}

Json BuyChest(Call& call) {
  const int tier = call.Int("id_rarity");
  for (const Json& price : call.world.File("chests").at("shop_prices")) {
    // The price comes from the world's data, not from the call. The tier is compared first, so
    // that gems are spent only on the chest asked for; an unlisted tier or too few gems gives an
    // empty list.
    if (price.at("tier") == tier && SpendGems(call, price.at("gems"))) {
      return ChestContents(call, GrantChest(call, tier));
    }
  }
  return Json::array();
}

}  // namespace

std::vector<Reward> RollLoot(Account& account, int tier) {
  const Json* row = account.world.FindRow("definition_lootbox_reward",
                                          {{"id_rarity", tier}, {"rank", WalletOf(account).level}});
  if (!row) throw RequestError(fmt::format("There is no chest of tier {}", tier));

  const double coins = row->at("money");
  // For 1000 coins the spread is 50, so the roll is bounded by 950 and 1050.
  const double spread = coins * COIN_SPREAD;
  std::vector<Reward> loot{
      {RewardType::Money, 0,
       account.random.Between(static_cast<int>(coins - spread), static_cast<int>(coins + spread))},
      {RewardType::Gems, 0, row->at("gems")}};
  for (int cardTier = 1; cardTier <= CARD_TIERS; ++cardTier) {
    DealCopies(account, cardTier, row->at(fmt::format("t{}", cardTier)), loot);
  }
  // A tier may hold no coins or gems, and such entries are neither granted nor shown.
  std::erase_if(loot, [](const Reward& reward) { return reward.amount == 0; });
  return loot;
}

std::string GrantChest(Account& account, const std::vector<Reward>& contents) {
  for (const Reward& reward : contents) Grant(account, reward);
  std::string hash = NewSecret();
  account.db.Run("INSERT INTO granted_chests VALUES (?, ?, ?)", hash, account.user, contents);
  return hash;
}

// Only this overload runs the hooks; a chest with given contents does not reach them.
std::string GrantChest(Account& account, int tier) {
  std::string hash = GrantChest(account, RollLoot(account, tier));
  account.features.chestOpened(account, tier);
  return hash;
}

// An unknown hash, or one of another player, gives an empty list.
Json ChestContents(Account& account, const std::string& hash) {
  const auto stored = account.db.Value<std::string>(
      "SELECT contents FROM granted_chests WHERE hash = ? AND id_user = ?", hash, account.user);
  std::vector<Reward> contents = Json::parse(stored.value_or("[]"));
  for (Reward& reward : contents) {
    if (account.world.FindItem(reward.reward, reward.id_item)) {
      // The stored list keeps the id as it was rolled, so it is replaced by that of the item the
      // player's holding has now. Rewards that are no items keep theirs.
      reward.id_item = HoldingOf(account, reward.reward, reward.id_item).item->id;
    }
  }
  return contents;
}

void AddChests(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS granted_chests (
      hash TEXT PRIMARY KEY, id_user INTEGER REFERENCES users, contents TEXT))");
  features.Operation("chests", {"action", "get_reward"},
                     [](Call& call) { return ChestContents(call, call.OptionalText("hash").value_or("")); });
  features.Operation("chests", {"action", "premium_take"}, BuyChest);
}

}  // namespace local_server
