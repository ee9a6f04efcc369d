/*
 * Takes a chest from locked through unlocking and ready to opened. The state is not stored as
 * such: without `ready_at` a chest is locked, with a later time it is unlocking, with one that has
 * passed it is ready, and with a hash it is opened and out of its slot. Slots turns the rows into
 * SlotChest values, from which the handlers pick one and change its row. Gems and ads bring
 * `ready_at` forward, and Open grants the contents.
 */
#include "local_server/features/chest_slots.h"

#include "local_server/core/features.h"
#include "local_server/features/chests.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

constexpr int SLOT_COUNT = 4;

// Looks only among this player's unopened chests. That is the ownership check for SetReadyAt and
// Open, whose updates go by the chest's id alone.
std::optional<SlotChest> FindChest(Account& account, int id) {
  for (const SlotChest& chest : Slots(account)) {
    if (chest.id == id) return chest;
  }
  return std::nullopt;
}

const Json& Definition(const World& world, int tier) {
  const Json* row = world.FindRow("definition_lootbox_chests", {{"rarity", tier}});
  if (!row) throw RequestError(fmt::format("There is no chest of tier {}", tier));
  return *row;
}

int GemsToOpen(const World& world, const SlotChest& chest) {
  const Json& row = Definition(world, chest.tier);
  const Seconds step = row.at("unlock_time_devaluation");
  // Rounds up to whole steps. With a step of 600 seconds at 2 gems, 1201 seconds left make (1201 +
  // 599) / 600 = 3 steps, so 6 gems. A locked chest is priced at its full time, and a ready one
  // costs 0.
  const Seconds startedSteps = (chest.secondsLeft.value_or(row.at("time")) + step - 1) / step;
  return static_cast<int>(startedSteps) * row.at("unlock_price_devaluation").get<int>();
}

/// The terms of speeding this chest up by ads; null once it takes no more.
const Json* AdTerms(const World& world, const SlotChest& chest) {
  const Json* terms = world.FindRow("definition_adMob_speedUp_chest", {{"id_rarity", chest.tier}});
  // Null as well for a tier without terms. With an amount of 3, a chest that has had 0, 1 or 2 ads
  // takes another.
  return terms && chest.adsWatched < terms->at("amount") ? terms : nullptr;
}

void SetReadyAt(Account& account, const SlotChest& chest, Seconds time) {
  account.db.Run("UPDATE slot_chests SET ready_at = ? WHERE id = ?", time, chest.id);
}

/// Credits the chest and frees its slot. The row stays, so that a repeated request can be answered alike.
std::string Open(Account& account, const SlotChest& chest) {
  std::string hash = GrantChest(account, chest.tier);
  // Storing the hash is what frees the slot: Slots and the unique index leave out rows that have
  // one.
  account.db.Run("UPDATE slot_chests SET hash = ? WHERE id = ?", hash, chest.id);
  return hash;
}

// Nothing both for a chest that is still closed, whose hash is NULL, and for one that is not this
// player's.
std::optional<std::string> HashIfOpened(Account& account, int id) {
  return account.db.Value<std::string>("SELECT hash FROM slot_chests WHERE id = ? AND id_user = ?", id,
                                       account.user);
}

/// All slots, or the one that holds `id_chests`.
Json States(Call& call) {
  Json states = Json::array();
  for (const SlotChest& chest : Slots(call)) {
    // Without an id in the call each chest is compared with itself, so none is skipped.
    if (call.OptionalInt("id_chests").value_or(chest.id) != chest.id) continue;
    // `datetime` is the seconds left, or null while locked. `ads_status` is the number of ads
    // watched, or -1 if the chest takes no more; the wait for the next ad is null once it is over.
    states.push_back(
        {{"id_chests", chest.id},
         {"slot", chest.slot},
         {"tier", chest.tier},
         {"datetime", OrNull(chest.secondsLeft)},
         {"ads_status", AdTerms(call.world, chest) ? chest.adsWatched : -1},
         {"ads_next_speedUp", chest.nextAdAt > call.now ? Json(chest.nextAdAt - call.now) : Json()}});
  }
  return states;
}

Json StartUnlocking(Call& call) {
  const std::optional<SlotChest> chest = FindChest(call, call.Int("id_chests"));
  // One chest unlocks at a time. A chest that is unlocking or ready already has its time, so a
  // repeated request does not start it again.
  if (chest && !chest->secondsLeft && std::ranges::none_of(Slots(call), &SlotChest::IsUnlocking)) {
    SetReadyAt(call, *chest, call.now + Definition(call.world, chest->tier).at("time").get<Seconds>());
  }
  return States(call);
}

Json Take(Call& call) {
  const int id = call.Int("id_chests");
  // Only a ready chest is opened, but the hash is looked up either way. A repeated request thus
  // gets the same contents without a second grant.
  if (const std::optional<SlotChest> chest = FindChest(call, id); chest && chest->IsReady())
    Open(call, *chest);
  return ChestContents(call, HashIfOpened(call, id).value_or(""));
}

Json SpeedUpForGems(Call& call) {
  const std::optional<SlotChest> chest = FindChest(call, call.Int("id_chests"));
  if (!chest) return Result(false);
  // Worked out before the time is changed, since a ready chest costs nothing. The chest stays in
  // its slot, for Take to open.
  const int price = GemsToOpen(call.world, *chest);
  if (!SpendGems(call, price)) return Result(false);
  SetReadyAt(call, *chest, call.now);
  return {{"result", true}, {"spendedGems", price}};
}

Json OpenForGems(Call& call) {
  const int id = call.Int("id_chests");
  const std::optional<SlotChest> chest = FindChest(call, id);
  // Once opened, the chest is no longer found, so a repeated request spends nothing and is
  // answered with the stored hash.
  if (chest && SpendGems(call, GemsToOpen(call.world, *chest))) Open(call, *chest);
  const std::optional<std::string> hash = HashIfOpened(call, id);
  return hash ? Json{{"result", true}, {"hash", *hash}} : Result(false);
}

/// In single precision, as the game works out the price that it shows.
int OpenAllPrice(const World& world, const std::vector<SlotChest>& chests) {
  int fullPrice = 0;
  for (const SlotChest& chest : chests) fullPrice += GemsToOpen(world, chest);
  const Json* discount = world.FindRow("definition_chest_unlock", {{"name", "unlock_all_discount"}});
  const float factor = discount ? Json::parse(discount->at("value").get<std::string>()).get<float>() : 1;
  // Cut off, not rounded: a factor of 0.9 on 25 gems gives 22.5 and so a price of 22. Without a
  // discount row the factor is 1.
  return static_cast<int>(factor * static_cast<float>(fullPrice));
}

Json OpenAllForGems(Call& call) {
  const std::vector<SlotChest> chests = Slots(call);
  // Offered only while every slot is taken. The one payment covers all chests, so it comes before
  // the first is opened.
  if (chests.size() < SLOT_COUNT || !SpendGems(call, OpenAllPrice(call.world, chests))) return Result(false);
  std::vector<std::string> hashes;
  for (const SlotChest& chest : chests) hashes.push_back(Open(call, chest));
  return {{"result", true}, {"hash", fmt::format("{}", fmt::join(hashes, ";"))}};
}

std::optional<Json> SpeedUpForAd(Account& account, int id) {
  const std::optional<SlotChest> chest = FindChest(account, id);
  const Json* terms = chest ? AdTerms(account.world, *chest) : nullptr;
  // A locked chest has no time to shorten and a ready one needs no ad; the wait set by the last ad
  // must also be over.
  if (!terms || !chest->IsUnlocking() || chest->nextAdAt > account.now) return std::nullopt;
  // The new time may lie in the past: 500 seconds left less 1800 puts it 1300 seconds back, which
  // Slots reads as 0 left and so as ready.
  account.db.Run(
      "UPDATE slot_chests SET ready_at = ready_at - ?, ads_watched = ads_watched + 1, next_ad_at = ? + ? "
      "WHERE id = ?",
      terms->at("time"), account.now, terms->at("delay"), id);
  return Json::object();
}

void DescribeSlots(Account& account, Json& profile) {
  // All fields are set to 0 first, so that an empty slot is told as 0 and not left out.
  for (int slot = 1; slot <= SLOT_COUNT; ++slot) profile[fmt::format("chests_{}", slot)] = 0;
  for (const SlotChest& chest : Slots(account)) profile[fmt::format("chests_{}", chest.slot)] = chest.id;
}

void CountReadyChests(Account& account, std::map<Badge, int>& badges) {
  // Added, not assigned, because other features may count towards Home too.
  badges[Badge::Home] += static_cast<int>(std::ranges::count_if(Slots(account), &SlotChest::IsReady));
}

}  // namespace

std::vector<SlotChest> Slots(Account& account) {
  std::vector<SlotChest> chests;
  // MAX with two arguments is NULL if either is, so a locked chest keeps its NULL instead of
  // turning into 0, which would mean ready.
  for (const Json& row : account.db.Rows("SELECT *, MAX(ready_at - ?, 0) AS seconds_left FROM slot_chests "
                                         "WHERE id_user = ? AND hash IS NULL "
                                         "ORDER BY slot",
                                         account.now, account.user)) {
    const Json& left = row.at("seconds_left");
    chests.push_back({row.at("id"), row.at("slot"), row.at("tier"),
                      left.is_null() ? std::nullopt : std::optional(left.get<Seconds>()),
                      row.at("ads_watched"), row.at("next_ad_at")});
  }
  return chests;
}

std::optional<int> FreeSlot(Account& account) {
  int slot = 1;
  // Relies on the slot order. With slots 1, 2 and 4 taken, the number goes to 2, then 3, and stays
  // there, as 4 is not 3. With all four taken it ends at 5, and the result is nothing.
  for (const SlotChest& chest : Slots(account)) slot += chest.slot == slot ? 1 : 0;
  return slot <= SLOT_COUNT ? std::optional(slot) : std::nullopt;
}

// Throws if no slot is free, as the optional is then empty.
int PutInSlot(Account& account, int tier, std::optional<Seconds> readyAt) {
  return account.db.Insert("INSERT INTO slot_chests (id_user, slot, tier, ready_at) VALUES (?, ?, ?, ?)",
                           account.user, FreeSlot(account).value(), tier, OrNull(readyAt));
}

void AddChestSlots(Features& features) {
  // The index covers unopened chests alone: two of them cannot share a slot, while opened ones
  // keep their old slot number without blocking it.
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS slot_chests (
      id INTEGER PRIMARY KEY, id_user INTEGER REFERENCES users, slot INTEGER, tier INTEGER, ready_at INTEGER,
      ads_watched INTEGER DEFAULT 0, next_ad_at INTEGER DEFAULT 0, hash TEXT);
    CREATE UNIQUE INDEX IF NOT EXISTS occupied_slots ON slot_chests (id_user, slot) WHERE hash IS NULL)");
  features.Operation("chests", States);
  features.Operation("chests", {"action", "unlock"}, StartUnlocking);
  features.Operation("chests", {"action", "take"}, Take);
  features.Operation("action_buy", {"action", "ChestsSpeedUp"}, SpeedUpForGems);
  features.Operation("action_buy", {"action", "ChestsInstantOpen"}, OpenForGems);
  features.Operation("action_buy", {"action", "SpeedUpAllChests"}, OpenAllForGems);
  features.adRewards["Chests"] = SpeedUpForAd;
  features.describeProfile += DescribeSlots;
  features.countBadges += CountReadyChests;
}

}  // namespace local_server
