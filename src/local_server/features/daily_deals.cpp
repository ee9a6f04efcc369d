/*
 * Offers each player six deals a day, one per slot, and delivers those that are bought or earned
 * with an ad. The deals are drawn and stored when they are first described on a day; buying, ads
 * and the badge only read the stored rows. Both ways of taking a deal look up today's untaken row,
 * check that its slot is open, and mark it as bought on delivery. A priced deal can only be
 * bought, and a free one only had for an ad.
 */
#include "local_server/core/features.h"
#include "local_server/features/chests.h"
#include "local_server/features/collection.h"
#include "local_server/features/shop.h"
#include "local_server/features/tutorial.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

constexpr int SLOT_COUNT = 6;
// Slots count from 1. Those that `Suits` does not treat specially, 2, 4 and 6, hold deals for
// skiers.
constexpr int FREE_SLOT = 1, SKILL_SLOT = 3, CHEST_SLOT = 5, CLUB_SLOT = 6;

// The numbers are sent to the game as they are, so their order matters.
enum Status { LOCKED, AVAILABLE, BOUGHT };

bool IsFree(const Json& deal) {
  return deal.at("price_coins") == 0 && deal.at("price_gems") == 0;
}

/// The player's skier or skill that a deal adds copies to, if a resort has unlocked it.
const Item* ItemOf(const Json& deal, const std::vector<Holding>& unlocked) {
  // The result points to the item's row and not into `unlocked`, so it may outlive a temporary
  // list.
  for (const Holding& holding : unlocked) {
    const Item& item = *holding.item;
    // Only a skill is matched by discipline, which its deal carries in `id_item`.
    const bool sameDiscipline = item.kind == RewardType::Cards || deal.at("id_item") == item.discipline;
    if (deal.at("type_reward") == Json(item.kind) && deal.at("id_type") == item.type && sameDiscipline)
      return &item;
  }
  return nullptr;
}

bool Suits(const Json& deal, int slot, const std::vector<Holding>& unlocked) {
  // Keeps free deals and the free slot to each other: a free deal fits no other slot, and a priced
  // one does not fit this slot.
  if (slot == FREE_SLOT || IsFree(deal)) return slot == FREE_SLOT && IsFree(deal);
  if (slot == CHEST_SLOT) return deal.at("type_reward") == "chests";
  return deal.at("type_reward") == (slot == SKILL_SLOT ? "skill" : "cards") && ItemOf(deal, unlocked);
}

// Stored, so that a resort unlocked during the day does not change them.
void DrawDealsIfDue(Account& account) {
  // Whole days, so new deals are due once the time passes a multiple of `DAY`.
  const Seconds today = account.now / DAY;
  if (account.db.Exists("SELECT 1 FROM daily_deals WHERE id_user = ? AND day = ?", account.user, today))
    return;
  const std::vector<Holding> unlocked = UnlockedItems(account);
  Json deals = account.world.Rows("definition_daily_deals");
  // The seed makes the draw the same for a player and day, however often it is computed.
  Random{account.user, today}.Shuffle(deals);
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
    const auto deal =
        std::find_if(deals.begin(), deals.end(), [&](const Json& row) { return Suits(row, slot, unlocked); });
    if (deal == deals.end()) throw RequestError("There are too few daily deals.");
    // Overwrites the slot's row from an earlier day and clears its bought mark, so a player keeps
    // at most one row per slot.
    account.db.Run("REPLACE INTO daily_deals VALUES (?, ?, ?, ?, 0)", account.user, slot, today,
                   deal->at("id"));
    // Keeps one deal from filling two slots. The iterator is invalid afterwards, so the row is
    // stored first.
    deals.erase(deal);
  }
}

// Slots 1 and 2 are open to everybody, 3 to 5 need an unlock such as `daily_deals_3`, and the last
// needs a club.
bool IsOpen(Account& account, int slot) {
  if (slot == CLUB_SLOT) {
    Json profile = Json::object();
    account.features.describeProfile(account, profile);
    // A profile without the key yields null here, which counts as no club.
    return profile["id_club"].is_number() && profile["id_club"] > 0;
  }
  return slot < SKILL_SLOT || HasUnlocked(account, "daily_deals_" + std::to_string(slot));
}

/// The definition of a deal that can be had now, or null.
const Json* AvailableDeal(Account& account, int slot) {
  const auto id = account.db.Value(
      "SELECT id_deal FROM daily_deals WHERE id_user = ? AND slot = ? AND day = ? AND NOT bought",
      account.user, slot, account.now / DAY);
  return id && IsOpen(account, slot) ? account.world.FindRow("definition_daily_deals", {{"id", *id}})
                                     : nullptr;
}

/// Gives the hash of the deal's chest, or an empty text for any other deal.
std::string Deliver(Account& account, int slot, const Json& deal) {
  // From here on `AvailableDeal` no longer finds the deal, so it cannot be taken twice.
  account.db.Run("UPDATE daily_deals SET bought = 1 WHERE id_user = ? AND slot = ?", account.user, slot);
  const RewardType kind = deal.at("type_reward");
  if (kind == RewardType::Chests) return GrantChest(account, deal.at("id_tier").get<int>());
  const Item* item = ItemOf(deal, UnlockedItems(account));
  // A deal that matches no skier or skill is granted with item 0.
  Grant(account, {.reward = kind, .id_item = item ? item->id : 0, .amount = deal.at("amount")});
  return "";
}

Json BuyDeal(Call& call) {
  const int slot = call.Int("slot");
  const Json* deal = AvailableDeal(call, slot);
  if (!deal || IsFree(*deal)) return Result(false);
  const int coins = deal->at("price_coins");
  // A positive coin price decides the currency; gems are charged only without one. Payment comes
  // before delivery, so a failed one leaves the deal available.
  if (!(coins > 0 ? SpendCoins(call, coins) : SpendGems(call, deal->at("price_gems")))) return Result(false);
  return {{"result", true}, {"hash", Deliver(call, slot, *deal)}};
}

std::optional<Json> DeliverForAd(Account& account, int slot) {
  const Json* deal = AvailableDeal(account, slot);
  if (!deal || !IsFree(*deal)) return std::nullopt;
  return Json{{"hash", Deliver(account, slot, *deal)}};
}

void CountFreeDeal(Account& account, std::map<Badge, int>& counts) {
  // Deals not drawn yet today count as not taken, so the badge shows before the player opens the
  // shop.
  const bool taken =
      account.db.Exists("SELECT 1 FROM daily_deals WHERE id_user = ? AND slot = ? AND day = ? AND bought",
                        account.user, FREE_SLOT, account.now / DAY);
  if (!taken && HasFinishedTutorial(account)) ++counts[Badge::Shop];
}

}  // namespace

Json DescribeDailyDeals(Account& account) {
  DrawDealsIfDue(account);
  Json deals = Json::array();
  for (const Json& row :
       account.db.Rows("SELECT * FROM daily_deals WHERE id_user = ? ORDER BY slot", account.user)) {
    // Bought is tested first, so a taken deal stays so even if its slot closes again, as when the
    // player leaves the club.
    const Status status = row.at("bought") == 1             ? BOUGHT
                          : IsOpen(account, row.at("slot")) ? AVAILABLE
                                                            : LOCKED;
    deals.push_back({{"id", row.at("id_deal")}, {"status", status}});
  }
  return deals;
}

void AddDailyDeals(Features& features) {
  features.Tables(R"(CREATE TABLE IF NOT EXISTS daily_deals (
      id_user INTEGER REFERENCES users, slot INTEGER, day INTEGER, id_deal INTEGER, bought INTEGER,
      PRIMARY KEY (id_user, slot)))");
  features.Operation("action_buy", {"action", "DailyDeals"}, BuyDeal);
  features.adRewards["DailyDeals"] = DeliverForAd;
  features.countBadges += CountFreeDeal;
}

}  // namespace local_server
