/*
 * Keeps the cards and skills that players hold, one row per family with its level and copies, and
 * lets players upgrade and equip them. The levels of a family have consecutive ids, so a Holding
 * joins a row with the item of its level. Both ways to pay for an upgrade, coins and an ad, go
 * through Upgrade, and RaiseLevel stores the new level, grants experience and notifies other
 * features.
 */
#include "local_server/features/collection.h"

#include "local_server/core/features.h"
#include "local_server/features/career.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

/// The game offers an ad in place of a coin price only up to this worth.
constexpr int MAX_GEMS_WORTH_AN_AD = 10;

// Expects the family's first level: with the id 200 and a stored level of 3, the result is item
// 202. The level is capped at the last one, and an item without a row counts as the first level.
Holding FromRow(const World& world, const Item& first, const Json& row) {
  if (row.is_null()) return {&first};
  const int level = std::min(row.at("level").get<int>(), first.maxLevel);
  return {world.FindItem(first.kind, first.id + level - 1), row.at("amount")};
}

RewardType KindAsked(const Call& call) {
  return call.OptionalText("type_item") == "skill" ? RewardType::Skill : RewardType::Cards;
}

Json Items(Call& call) {
  const RewardType kind = KindAsked(call);
  Json rows = Json::array();
  for (const auto& [item, amount] : UnlockedItems(call)) {
    if (item->kind != kind) continue;
    rows.push_back({{kind == RewardType::Skill ? "id_skill" : "id_card", item->id}, {"amount", amount}});
  }
  return rows;
}

/// `id` must be the row held now, so that a repeated request does not upgrade twice.
bool Upgrade(Account& account, RewardType kind, int id, const std::function<bool(int price)>& pay) {
  // HoldingOf throws for an unknown id, while this answers it with a refusal.
  if (!account.world.FindItem(kind, id)) return false;
  Holding holding = HoldingOf(account, kind, id);
  // The payment runs last, as it may take coins. After an upgrade from 201 to 202, a repeated
  // request for 201 already stops at the id.
  if (holding.item->id != id || !holding.HasCopiesToUpgrade() || !pay(holding.item->upgradeCost))
    return false;
  // Copies are taken off first, because RaiseLevel stores the amount it is given.
  holding.amount -= holding.item->upgradeAmount;
  RaiseLevel(account, holding);
  return true;
}

Json UpgradeForCoins(Call& call) {
  const RewardType kind = KindAsked(call);
  const std::string transaction = call.OptionalText("transaction").value_or("");
  return Result(Upgrade(call, kind, call.Int(kind == RewardType::Skill ? "id_item" : "id_card"),
                        [&](int price) { return PayCoinPrice(call, price, transaction); }));
}

std::optional<Json> UpgradeForAd(RewardType kind, Account& account, int id) {
  // Takes no coins but judges what is missing: a price of 500 with 400 in the wallet is weighed as
  // 100 coins.
  const auto isWorthAnAd = [&](int price) {
    return GemsForCoins(account.world, price - WalletOf(account).money) <= MAX_GEMS_WORTH_AN_AD;
  };
  if (!Upgrade(account, kind, id, isWorthAnAd)) return std::nullopt;
  return Json::object();
}

Json EquipSkill(Call& call) {
  const Holding skier = HoldingOf(call, RewardType::Cards, call.Int("id_card"));
  const int slot = call.Int("slot");
  // The tier is the number of slots: tier 3 allows 0, 1 and 2.
  if (!skier.Owned() || slot < 0 || slot >= skier.item->tier) return Result(false);
  // Handled before the skill is looked up, so removing needs no id_skill.
  if (call.Text("action") == "remove") {
    call.db.Run("DELETE FROM loadouts WHERE id_user = ? AND skier = ? AND slot = ?", call.user,
                skier.item->type, slot);
    return Result(true);
  }
  const Holding skill = HoldingOf(call, RewardType::Skill, call.Int("id_skill"));
  if (call.Text("action") != "add" || !skill.Owned() || skill.item->discipline != skier.item->discipline) {
    return Result(false);
  }
  // The skill's family is stored and not its id, so the slot stays right when the skill is
  // upgraded. A skill already in the slot is replaced.
  call.db.Run("REPLACE INTO loadouts VALUES (?, ?, ?, ?)", call.user, skier.item->type, slot,
              skill.item->Family());
  return Result(true);
}

void CountUpgrades(Account& account, std::map<Badge, int>& badges) {
  badges[Badge::Deck] +=
      static_cast<int>(std::ranges::count_if(UnlockedItems(account), &Holding::HasCopiesToUpgrade));
}

/// Levels up to the last of their kind, and copies as many as the game can count.
void AddRanges(const World& world, std::vector<Range>& ranges) {
  std::map<RewardType, int> lastLevels;
  for (const auto& [key, item] : world.items)
    lastLevels[item.kind] = std::max(lastLevels[item.kind], item.maxLevel);
  for (const auto& [kind, lastLevel] : lastLevels)
    ranges.push_back({"items", "level", 1, lastLevel, {{"kind", kind}}});
  ranges.push_back({"items", "amount", 0, std::numeric_limits<int>::max()});
}

}  // namespace

// The id may be that of another level of the family. The result has the level held, so a caller
// that cares must compare the ids, as Upgrade does.
Holding HoldingOf(Account& account, RewardType kind, int id) {
  const Item* item = account.world.FindItem(kind, id);
  if (!item) throw RequestError(fmt::format("There is no card or skill {}", id));
  return FromRow(
      account.world, *account.world.FindItem(kind, item->Family()),
      account.db.Row("SELECT level, amount FROM items WHERE id_user = ? AND kind = ? AND family = ?",
                     account.user, kind, item->Family()));
}

std::vector<Holding> UnlockedItems(Account& account) {
  std::map<std::pair<RewardType, int>, Json> held;
  for (const Json& row : account.db.Rows("SELECT * FROM items WHERE id_user = ?", account.user)) {
    held[{row.at("kind"), row.at("family")}] = row;
  }
  const std::set<int> resorts = UnlockedResorts(account);
  std::vector<Holding> holdings;
  for (const auto& [key, item] : account.world.items) {
    // Each family enters once, through its first level. A family that is held counts even if its
    // resort is still locked.
    if (item.level == 1 && (held.contains(key) || resorts.contains(item.resort))) {
      // The lookup adds a null for a family without a row, which FromRow reads as the first level.
      holdings.push_back(FromRow(account.world, item, held[key]));
    }
  }
  return holdings;
}

void AddCopies(Account& account, RewardType kind, int id, int amount) {
  Holding holding = HoldingOf(account, kind, id);
  holding.amount += amount;
  SetHolding(account, holding);
}

// Replaces the family's row as a whole, so the holding must carry the full amount and not a
// difference.
void SetHolding(Account& account, const Holding& holding) {
  account.db.Run("REPLACE INTO items VALUES (?, ?, ?, ?, ?)", account.user, holding.item->kind,
                 holding.item->Family(), holding.item->level, holding.amount);
}

void RaiseLevel(Account& account, const Holding& holding) {
  // Past the last level, the next id would no longer belong to this family.
  if (holding.AtLastLevel()) throw RequestError("There is no further level");
  const Item& next = *account.world.FindItem(holding.item->kind, holding.item->id + 1);
  SetHolding(account, {&next, holding.amount});
  // The experience is that of the level left behind. The new level is already stored when Grant
  // and the listeners run.
  Grant(account, {RewardType::Experiences, 0, holding.item->experience});
  account.features.itemUpgraded(account, next);
}

void AddCollection(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS items (
      id_user INTEGER REFERENCES users, kind TEXT NOT NULL, family INTEGER NOT NULL, level INTEGER NOT NULL,
      amount INTEGER NOT NULL, PRIMARY KEY (id_user, kind, family));
    CREATE TABLE IF NOT EXISTS loadouts (
      id_user INTEGER REFERENCES users, skier INTEGER, slot INTEGER, skill_family INTEGER,
      PRIMARY KEY (id_user, skier, slot)))");
  features.RowOfEachAccount("items");  // the cards of a new account
  features.Progress("items");
  features.ranges += AddRanges;
  features.Operation("item", Items);
  features.Operation("updateItem", UpgradeForCoins);
  features.Operation("updateUserProfile", EquipSkill);
  features.adRewards["Cards"] = std::bind_front(UpgradeForAd, RewardType::Cards);
  features.adRewards["Skill"] = std::bind_front(UpgradeForAd, RewardType::Skill);
  features.countBadges += CountUpgrades;
}

}  // namespace local_server
