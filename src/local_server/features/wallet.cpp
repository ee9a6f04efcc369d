/*
 * Keeps each account's coins, gems, level and experience in one `wallets` row. Credits go through
 * Grant, which picks the helper for the kind of reward, and the helpers here cap what they store.
 * Spending tests and subtracts in a single UPDATE, so it cannot take a balance below zero.
 * OpenWallet inserts the row before it grants the starting rewards, because the credits only
 * update it.
 */
#include "local_server/features/wallet.h"

#include "local_server/core/features.h"
#include "local_server/features/collection.h"

namespace local_server {
namespace {

/// The game holds balances in 32 bits.
constexpr int MAX_BALANCE = 2'000'000'000;

void AddCoins(Account& account, int amount) {
  account.db.Run("UPDATE wallets SET money = MIN(money + ?, ?) WHERE id_user = ?", amount, MAX_BALANCE,
                 account.user);
  // The full amount is reported even when the cap stores less of it.
  account.features.coinsEarned(account, amount);
}

void AddGems(Account& account, int amount) {
  account.db.Run("UPDATE wallets SET gems = MIN(gems + ?, ?) WHERE id_user = ?", amount, MAX_BALANCE,
                 account.user);
}

void AddExperience(Account& account, int amount) {
  const Json& levels = account.world.Rows("definition_levels");
  Wallet wallet = WalletOf(account);
  // Reads `wallet.level` anew at each call, so it follows the loop. Row level - 1 says what
  // leaving that level takes. With 100 and 150 for the first two levels, level 1 with 90 gaining
  // 200 has 290, drops to 190 at level 2, and stops with 40 at level 3 if that takes more.
  const auto needed = [&] { return levels.at(wallet.level - 1).at("experience").get<int>(); };
  wallet.experience += amount;
  while (wallet.level < std::ssize(levels) && wallet.experience >= needed()) {
    wallet.experience -= needed();
    ++wallet.level;
  }
  // The cap matters only on the last level, where the loop can stop with experience left over;
  // below it, the experience is already less than needed.
  account.db.Run("UPDATE wallets SET level = ?, experience = ? WHERE id_user = ?", wallet.level,
                 std::min(wallet.experience, needed()), account.user);
}

void OpenWallet(Account& account) {
  account.db.Run("INSERT INTO wallets (id_user) VALUES (?)", account.user);
  for (const Json& reward : account.world.File("progress").at("start")) Grant(account, reward);
}

/// A level's experience is always less than the next one takes, up to the last level's.
void AddRanges(const World& world, std::vector<Range>& ranges) {
  const Json& levels = world.Rows("definition_levels");
  std::int64_t mostExperience = 0;
  for (const Json& level : levels)
    mostExperience = std::max(mostExperience, level.at("experience").get<std::int64_t>());
  ranges.push_back({"wallets", "money", 0, MAX_BALANCE});
  ranges.push_back({"wallets", "gems", 0, MAX_BALANCE});
  ranges.push_back({"wallets", "level", 1, std::ssize(levels)});
  ranges.push_back({"wallets", "experience", 0, mostExperience});
}

void DescribeWallet(Account& account, Json& profile) {
  // The column names become keys of the profile, so renaming a column changes the profile.
  profile.update(account.db.Row("SELECT * FROM wallets WHERE id_user = ?", account.user));
}

}  // namespace

Wallet WalletOf(Account& account) {
  const Json row = account.db.Row("SELECT * FROM wallets WHERE id_user = ?", account.user);
  return {row.at("money"), row.at("gems"), row.at("level"), row.at("experience")};
}

// A negative price would add coins, so it is refused.
bool SpendCoins(Account& account, int price) {
  return price >= 0 &&
         account.db.Run("UPDATE wallets SET money = money - ?1 WHERE id_user = ?2 AND money >= ?1", price,
                        account.user);
}

bool SpendGems(Account& account, int price) {
  return price >= 0 && account.db.Run("UPDATE wallets SET gems = gems - ?1 WHERE id_user = ?2 AND gems >= ?1",
                                      price, account.user);
}

bool PayCoinPrice(Account& account, int price, std::string_view transaction) {
  const int coins = WalletOf(account).money;
  if (coins >= price) return SpendCoins(account, price);
  // The gems go first, because they may not suffice; only then are all the coins taken. At a price
  // of 500 with 300 coins, gems cover 200 and the 300 coins are paid.
  return transaction == "MoneyForGem" && SpendGems(account, GemsForCoins(account.world, price - coins)) &&
         SpendCoins(account, coins);
}

int GemsForCoins(const World& world, int shortfall) {
  // The rows must be sorted by `pay_off_money`, since the search ends at the first one above the
  // shortfall. With rates of 20 from 100 coins and 50 from 1000, a shortfall of 250 costs 250 / 20
  // = 12 gems, rounded down.
  int coinsPerGem = 1;
  for (const Json& rate : world.Rows("definition_coins_for_gem")) {
    if (rate.at("pay_off_money") > shortfall) break;
    coinsPerGem = rate.at("price_per_gem");
  }
  return std::max(1, shortfall / coinsPerGem);
}

void Grant(Account& account, const Reward& reward) {
  switch (reward.reward) {
    case RewardType::Money:
      return AddCoins(account, reward.amount);
    case RewardType::Gems:
      return AddGems(account, reward.amount);
    case RewardType::Experiences:
      return AddExperience(account, reward.amount);
    case RewardType::Cards:
    case RewardType::Skill:
      return AddCopies(account, reward.reward, reward.id_item, reward.amount);
    case RewardType::Chests:
    case RewardType::Medals:
      throw std::logic_error("Chests and medals cannot be credited");
  }
}

bool HasUnlocked(Account& account, const std::string& element) {
  return WalletOf(account).level >= account.world.UnlockLevel(element);
}

void AddWallet(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS wallets (
      id_user INTEGER PRIMARY KEY REFERENCES users, money INTEGER NOT NULL DEFAULT 0, gems INTEGER NOT NULL DEFAULT 0,
      level INTEGER NOT NULL DEFAULT 1, experience INTEGER NOT NULL DEFAULT 0))");
  features.RowOfEachAccount("wallets");
  features.Progress("wallets");
  features.ranges += AddRanges;
  features.accountCreated += OpenWallet;
  features.describeProfile += DescribeWallet;
}

}  // namespace local_server
