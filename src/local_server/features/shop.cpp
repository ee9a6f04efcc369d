/*
 * Builds the shop's sections from the world's data and handles coin purchases, gem packs and
 * collect packs. A collect pack pays its gems day by day: DeliverGemPack starts or extends it and
 * pays the first day at once, and CollectGems pays the later ones. Its state is a `collect_packs`
 * row with the days left and the time from which the next payment is due. The slots, the
 * collecting and the badge count share CanCollect as their test for that time.
 */
#include "local_server/features/shop.h"

#include "local_server/core/features.h"
#include "local_server/features/free_coins.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

const Json& Packs(const Account& account, const char* kind) {
  return account.world.File("shop").at(kind);
}

const Json* FindPack(const Account& account, const char* kind, const std::string& product) {
  for (const Json& pack : Packs(account, kind)) {
    if (pack.at("product") == product) return &pack;
  }
  return nullptr;
}

/// `{days_left, next_at}`; null when the player has no such pack running.
Json RunningCollectPack(Account& account, const std::string& product) {
  return account.db.Row(
      "SELECT days_left, next_at FROM collect_packs WHERE id_user = ? AND product = ? AND days_left > 0",
      account.user, product);
}

bool CanCollect(Account& account, const Json& pack) {
  const Json running = RunningCollectPack(account, pack.at("product"));
  return !running.is_null() && running.at("next_at") <= account.now;
}

void Collect(Account& account, const Json& pack) {
  // Does not check that a payment is due, so callers must. The next one is set a DAY from now, not
  // from the old `next_at`: collecting late delays the rest but loses no day.
  account.db.Run(
      "UPDATE collect_packs SET days_left = days_left - 1, next_at = ? WHERE id_user = ? AND product = ?",
      account.now + DAY, account.user, pack.at("product"));
  Grant(account, {.reward = RewardType::Gems, .amount = pack.at("gems")});
}

// `rewardField` names the pack's field that is sold, `gems` or `coins`. A pack may lack `labels`
// and `gems_old`, which are then sent as null.
Json Slot(const Json& pack, const char* status, const char* rewardField) {
  return {{"payment_mobile_packes", pack.at("product")},
          {"center_image", pack.at("picture")},
          {"status", status},
          {"labels", pack.value("labels", Json())},
          {"rewards",
           ListOf({{"amount", pack.at(rewardField)}, {"amount_old", pack.value("gems_old", Json())}})}};
}

Json CollectSlot(Account& account, const Json& pack) {
  const Json running = RunningCollectPack(account, pack.at("product"));
  Json slot = Slot(pack,
                   running.is_null()           ? "buy_shop"
                   : CanCollect(account, pack) ? "collect"
                                               : "waiting",
                   "gems");
  slot["remaining_collect"] = pack.at("gems");
  slot["remaining_days"] = running.is_null() ? pack.at("days") : running.at("days_left");
  // Only a running pack has a wait to show. Once the payment is overdue the difference is
  // negative, so it is held at 0.
  if (!running.is_null())
    slot["status_time"] = std::max<Seconds>(running.at("next_at").get<Seconds>() - account.now, 0);
  return slot;
}

Json Section(const char* title, Json slots) {
  return ListOf({{"header", ListOf({{"text", title}})}, {"offers", std::move(slots)}});
}

Json ChestSection(Account& account) {
  Json slots = Json::array();
  for (const Json& price : account.world.File("chests").at("shop_prices")) {
    const int tier = price.at("tier");
    // Tiers count from 1 and the pictures from 0, so tier 3 is sold as `chest_3` with picture 2.
    slots.push_back(
        {{"payment_mobile_packes", "chest_" + std::to_string(tier)},
         {"status", "buy_chest"},
         {"rewards", ListOf({{"amount", 1}, {"text_image", Packs(account, "chest_pictures").at(tier - 1)}})},
         {"price", ListOf({{"amount", price.at("gems")}})}});
  }
  return Section("ShopChests", slots);
}

Json GemSection(Account& account) {
  Json slots = Json::array();
  for (const Json& pack : Packs(account, "gem_packs")) slots.push_back(Slot(pack, "buy_shop", "gems"));
  for (const Json& pack : Packs(account, "collect_packs")) slots.push_back(CollectSlot(account, pack));
  return Section("Gems", slots);
}

Json CoinSection(Account& account) {
  Json slots = Json::array();
  for (const Json& pack : Packs(account, "coin_packs")) {
    slots.push_back(Slot(pack, "buy_money", "coins"));
    slots.back()["price"] = ListOf({{"amount", pack.at("gems")}});
  }
  return Section("Coins", slots);
}

// `server_time` is what remains until `now` next reaches a multiple of DAY; exactly on one, it is
// a whole DAY and not 0.
Json Sections(Call& call) {
  return ListOf({{"chests", ChestSection(call)},
                 {"gems", GemSection(call)},
                 {"money", CoinSection(call)},
                 {"daily_deals", ListOf({{"daily_deal", DescribeDailyDeals(call)}})},
                 {"video_Ads", ListOf(DescribeFreeCoins(call))},
                 {"server_time", DAY - call.now % DAY},
                 {"gems_action", nullptr}});
}

Json BuyCoins(Call& call) {
  const Json* pack = FindPack(call, "coin_packs", call.Text("payment_mobile_packes"));
  // SpendGems comes last in the condition, so gems are taken only for a pack that exists, and the
  // coins follow only once it is paid.
  if (!pack || !SpendGems(call, pack->at("gems"))) return Result(false);
  Grant(call, {.reward = RewardType::Money, .amount = pack->at("coins")});
  return Result(true);
}

Json CollectGems(Call& call) {
  const Json* pack = FindPack(call, "collect_packs", call.Text("payment_mobile_packes"));
  if (!pack || !CanCollect(call, *pack)) return Result(false);
  Collect(call, *pack);
  return Result(true);
}

void CountCollectablePacks(Account& account, std::map<Badge, int>& counts) {
  for (const Json& pack : Packs(account, "collect_packs"))
    counts[Badge::Shop] += CanCollect(account, pack) ? 1 : 0;
}

}  // namespace

bool DeliverGemPack(Account& account, const std::string& product) {
  if (const Json* pack = FindPack(account, "gem_packs", product)) {
    Grant(account, {.reward = RewardType::Gems, .amount = pack->at("gems")});
    return true;
  }
  const Json* pack = FindPack(account, "collect_packs", product);
  if (!pack) return false;
  // A new row starts with `next_at` 0, and a repeated purchase adds its days to those left.
  // Collect then takes one day and sets the time: a 30-day pack bought with 10 days left goes to
  // 40 and then 39. A pack that has run out keeps its row at 0 days, so buying it again also takes
  // the update path.
  account.db.Run(
      "INSERT INTO collect_packs VALUES (?, ?, ?, 0) ON CONFLICT DO UPDATE SET days_left = days_left + "
      "excluded.days_left",
      account.user, product, pack->at("days"));
  Collect(account, *pack);
  return true;
}

void AddShop(Features& features) {
  // The key over user and product is what the ON CONFLICT in DeliverGemPack relies on.
  features.Tables(R"(CREATE TABLE IF NOT EXISTS collect_packs (
      id_user INTEGER REFERENCES users, product TEXT, days_left INTEGER, next_at INTEGER,
      PRIMARY KEY (id_user, product)))");
  features.Operation("premium_sections", Sections);
  features.Operation("premium_action", {"action", "buy_game"}, BuyCoins);
  features.Operation("premium_action", {"action", "collect"}, CollectGems);
  features.countBadges += CountCollectablePacks;
}

}  // namespace local_server
