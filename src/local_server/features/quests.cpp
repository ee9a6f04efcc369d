/*
 * Deals each player a few quests a day, advances them as the player does things and gives a chest
 * for each one claimed. Other features report deeds through hooks that lead to Advance, which
 * matches them by name with the quest's counts column. No timer starts a day: BeginDay runs first
 * in each operation and in Advance, and does nothing once today is dealt. Closed quests stay as
 * rows until the next deal, so that they are not dealt again.
 */
#include "local_server/core/features.h"
#include "local_server/features/chests.h"
#include "local_server/features/races.h"
#include "local_server/features/wallet.h"

namespace local_server {
namespace {

constexpr int QUESTS_A_DAY = 3;
/// The game opens a quest's chest with this tier's look.
constexpr int REWARD_TIER = 2;

Json OpenQuests(Account& account) {
  return account.db.Rows("SELECT * FROM quests WHERE id_user = ? AND NOT closed ORDER BY rowid",
                         account.user);
}

/// Adds quests that the player has not had today.
void DrawQuests(Account& account, int count) {
  // A copy, because the shuffle must not reorder the shared rules.
  std::vector<Json> pool = account.world.File("quests").at("quests");
  account.random.Shuffle(pool);
  for (const Json& quest : pool) {
    if (count <= 0) return;
    // Run gives the number of rows added. A quest that the player already has is ignored and gives
    // 0, so the loop goes on to another.
    count -= account.db.Run(
        "INSERT OR IGNORE INTO quests (id_user, id, text, counts, target) VALUES (?, ?, ?, ?, ?)",
        account.user, quest.at("id"), quest.at("text"), quest.at("counts"), quest.at("target"));
  }
}

/// Deals the day's quests if that has not happened yet. A finished one stays until it is claimed.
void BeginDay(Account& account) {
  const std::int64_t today = account.now / DAY;
  // Comparing with >= means that a clock set back does not deal a second time.
  if (account.db.Exists("SELECT 1 FROM quest_days WHERE id_user = ? AND day >= ?", account.user, today) ||
      !HasUnlocked(account, "daily_quests")) {
    return;
  }
  account.db.Run("REPLACE INTO quest_days VALUES (?, ?, 0)", account.user, today);
  // What remains is finished but unclaimed, and it takes up places: with one such quest, two new
  // ones are drawn.
  account.db.Run("DELETE FROM quests WHERE id_user = ? AND (closed OR amount < target)", account.user);
  DrawQuests(account, QUESTS_A_DAY - static_cast<int>(OpenQuests(account).size()));
}

void Advance(Account& account, const std::string& deed, int amount = 1) {
  // The day must begin first, or the deed would count towards quests that are about to be deleted.
  BeginDay(account);
  account.db.Run(
      "UPDATE quests SET amount = MIN(amount + ?, target) WHERE id_user = ? AND counts = ? AND NOT closed",
      amount, account.user, deed);
}

void CountRace(Call& call, const FinishedRace& race, Json& /*answer*/) {
  Advance(call, "race");
  Advance(call, fmt::format("race_in_{}", race.track.discipline));
  if (race.won) Advance(call, "win");
}

Json DailyQuests(Call& call) {
  BeginDay(call);
  Json answer{
      {"is_replaced", call.db.Value("SELECT replaced FROM quest_days WHERE id_user = ?", call.user) == 1},
      {"notification_gen", false},
      {"next_generation", (call.now / DAY + 1) * DAY}};
  // The game says "come back tomorrow" only when the list is absent, not when it is empty.
  if (const Json quests = OpenQuests(call); !quests.empty()) answer["quests"] = quests;
  return ListOf(answer);
}

Json ReplaceQuest(Call& call) {
  BeginDay(call);
  const bool mayReplace =
      call.db.Exists("SELECT 1 FROM quest_days WHERE id_user = ? AND NOT replaced", call.user);
  // A finished quest cannot be replaced, only claimed. The day's one replacement is used up only
  // after a quest was really closed.
  if (!mayReplace ||
      !call.db.Run(
          "UPDATE quests SET closed = 1 WHERE id_user = ? AND id = ? AND NOT closed AND amount < target",
          call.user, call.Int("id"))) {
    return Result(false);
  }
  call.db.Run("UPDATE quest_days SET replaced = 1 WHERE id_user = ?", call.user);
  DrawQuests(call, 1);
  return Result(true);
}

Json ClaimQuest(Call& call) {
  // The update is check and claim in one: a second claim changes no row and is refused.
  if (!call.db.Run(
          "UPDATE quests SET closed = 1 WHERE id_user = ? AND id = ? AND NOT closed AND amount >= target",
          call.user, call.Int("id"))) {
    return Result(false);
  }
  return {{"result", true}, {"hash", GrantChest(call, REWARD_TIER)}};
}

void CountFinishedQuests(Account& account, std::map<Badge, int>& badges) {
  for (const Json& quest : OpenQuests(account))
    badges[Badge::Home] += quest.at("amount") >= quest.at("target") ? 1 : 0;
}

}  // namespace

void AddQuests(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS quests (
      id_user INTEGER REFERENCES users, id INTEGER, text TEXT, counts TEXT, target INTEGER, amount INTEGER DEFAULT 0,
      closed INTEGER DEFAULT 0, PRIMARY KEY (id_user, id));
    CREATE TABLE IF NOT EXISTS quest_days (
      id_user INTEGER PRIMARY KEY REFERENCES users, day INTEGER, replaced INTEGER))");
  features.Operation("daily_quests", DailyQuests);
  // These two share an operation name and are told apart by the action parameter.
  features.Operation("daily_quests_mutation", {"action", "cancel"}, ReplaceQuest);
  features.Operation("daily_quests_mutation", {"action", "done"}, ClaimQuest);
  features.raceFinished += CountRace;
  features.chestOpened += [](Account& account, int /*tier*/) { Advance(account, "chest"); };
  features.itemUpgraded += [](Account& account, const Item&) { Advance(account, "upgrade"); };
  features.coinsEarned += [](Account& account, int amount) { Advance(account, "coin", amount); };
  features.countBadges += CountFinishedQuests;
}

}  // namespace local_server
