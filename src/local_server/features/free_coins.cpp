/*
 * Pays money as an ad reward, in an amount that grows with the player's level, and then makes the
 * player wait. One row for each player holds the time of the next payment. The description for the
 * shop and the payment both go by SecondsToWait, so they agree on when it is ready.
 */
#include "local_server/features/free_coins.h"

#include "local_server/core/features.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

const Json& Rules(const Account& account) {
  return account.world.File("ads").at("free_coins");
}

int Amount(Account& account) {
  const Json& rules = Rules(account);
  // With an amount of 50 and 10 per level, a player at level 4 gets 90.
  return rules.at("amount").get<int>() + rules.at("amount_per_level").get<int>() * WalletOf(account).level;
}

Seconds SecondsToWait(Account& account) {
  const std::optional<Seconds> next =
      account.db.Value("SELECT next_at FROM free_coins WHERE id_user = ?", account.user);
  // No row means no wait, and a time already past gives 0 and not a negative number.
  return std::max<Seconds>(next.value_or(0) - account.now, 0);
}

std::optional<Json> PayFreeCoins(Account& account, int /*item*/) {
  if (SecondsToWait(account) > 0) return std::nullopt;
  account.db.Run("REPLACE INTO free_coins VALUES (?, ?)", account.user,
                 account.now + Rules(account).at("delay").get<Seconds>());
  Grant(account, {.reward = RewardType::Money, .amount = Amount(account)});
  return Json::object();
}

}  // namespace

Json DescribeFreeCoins(Account& account) {
  const Seconds wait = SecondsToWait(account);
  return {{"status", wait > 0 ? 1 : 0},
          {"amount", Amount(account)},
          {"nextVideo", wait > 0 ? Json(wait) : Json()}};
}

void AddFreeCoins(Features& features) {
  features.Tables(
      "CREATE TABLE IF NOT EXISTS free_coins (id_user INTEGER PRIMARY KEY REFERENCES users, next_at "
      "INTEGER)");
  features.adRewards["Premium"] = PayFreeCoins;
}

}  // namespace local_server
