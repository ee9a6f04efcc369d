/*
 * Writes a player's saved state straight into the local server's database and reads it back.
 * Creating and changing a player share `Apply`, which uses plain SQL for the wallet and activity
 * values and the feature functions for the rest. Each public function does its database work
 * inside a single `Transact` call, whose function fills a local variable that is returned
 * afterwards. Unknown ids of cards, skills and players, and race times that a track does not
 * allow, are refused with an exception.
 */
#include "local_server/arrangements.h"

#include "local_server/features/accounts.h"
#include "local_server/features/career.h"
#include "local_server/features/chest_slots.h"
#include "local_server/features/collection.h"
#include "local_server/features/leagues.h"
#include "local_server/features/tutorial.h"
#include "local_server/features/wallet.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

void SetHoldings(Account& account, RewardType kind, const std::map<int, int>& copiesById) {
  for (const auto& [id, amount] : copiesById) {
    const Item* item = account.world.FindItem(kind, id);
    if (!item) throw std::invalid_argument(fmt::format("There is no card or skill {}", id));
    SetHolding(account, {item, amount});
  }
}

void SetBestTime(Account& account, int trackId, const std::string& time) {
  const Track& track = account.world.tracks.at(trackId);
  // A text that does not parse throws here, from `value()`, before the old time is deleted.
  const int hundredths = ParseRaceTime(time).value();
  // Or else the save would hold what no race brings, and the next start would judge it damaged.
  if (!track.Allows(hundredths))
    throw std::invalid_argument(fmt::format("No race down track {} takes {}", trackId, time));
  // With the earlier row gone there is no older time to hold the new one against, so a setup can
  // also make a best time slower.
  account.db.Run("DELETE FROM best_times WHERE id_user = ? AND id_track = ?", account.user, trackId);
  EnterRace(account, {.track = track,
                      .card = *account.world.FindItem(RewardType::Cards, track.opponentCard),
                      .run = {hundredths}});
}

void Apply(Account& account, const PlayerSetup& setup) {
  // An unset value is bound as NULL, and IFNULL then keeps the column: coins of 500 with gems
  // unset changes the money alone. A value of 0 is set, not NULL, so it does empty the wallet.
  account.db.Run(
      "UPDATE wallets SET level = IFNULL(?, level), experience = IFNULL(?, experience), money = IFNULL(?, "
      "money), "
      "gems = IFNULL(?, gems) WHERE id_user = ?",
      OrNull(setup.level), OrNull(setup.experience), OrNull(setup.coins), OrNull(setup.gems), account.user);
  account.db.Run("UPDATE activity SET points = IFNULL(?, points) WHERE id_user = ?",
                 OrNull(setup.activityPoints), account.user);
  if (setup.tutorialStep) SetTutorialStep(account, *setup.tutorialStep);
  SetHoldings(account, RewardType::Cards, setup.cards);
  SetHoldings(account, RewardType::Skill, setup.skills);
  for (const auto& [tier, secondsLeft] : setup.chests) {
    // The test is whether `secondsLeft` is set, not whether it is above 0: unset passes no end
    // time, 0 passes `now`, and 60 passes a minute from now.
    PutInSlot(account, tier, secondsLeft ? std::optional(account.now + *secondsLeft) : std::nullopt);
  }
  for (const auto& [track, count] : setup.beatenTasks) SetTasksBeaten(account, track, count);
  for (const int resort : setup.resorts) UnlockResort(account, resort);
  for (const auto& [track, time] : setup.bestTimes) SetBestTime(account, track, time);
}

void ReadBelongings(Account& account, PlayerState& state) {
  for (const Holding& holding : UnlockedItems(account)) {
    auto& copies = holding.item->kind == RewardType::Cards ? state.cards : state.skills;
    // Items can be unlocked without being owned. Those are left out, so a missing id means that
    // the player does not hold the item.
    if (holding.Owned()) copies[holding.item->id] = holding.amount;
  }
  for (const SlotChest& chest : Slots(account)) state.chests.push_back({chest.tier, chest.secondsLeft});
}

void ReadRecords(Account& account, PlayerState& state) {
  for (const Json& row : account.db.Rows("SELECT * FROM beaten_tasks WHERE id_user = ?", account.user)) {
    state.beatenTasks[row.at("id_track")] = row.at("count");
  }
  for (const Json& row :
       account.db.Rows("SELECT id_track, time FROM best_times WHERE id_user = ?", account.user)) {
    state.bestTimes[row.at("id_track")] = FormatRaceTime(row.at("time"));
  }
  for (const Json& row : account.db.Rows("SELECT * FROM user_settings WHERE id_user = ?", account.user)) {
    state.settings[row.at("name")] = row.at("value");
  }
}

}  // namespace

int CreatePlayer(LocalServer& server, const std::string& deviceId, PlayerSetup setup, const std::string& name,
                 const std::string& country) {
  // Filled in before `Apply`, which skips an unset step and would leave the new account at its
  // first one. `setup` is a copy, so the caller's stays as it was.
  setup.tutorialStep = setup.tutorialStep.value_or(LAST_TUTORIAL_STEP);
  int user = 0;
  server.Transact([&](Context& context) {
    user = CreateUser(context, deviceId, name, country);
    context.db.Run("UPDATE users SET consent = 1 WHERE id = ?", user);
    // The account is built on the same context, so the setup belongs to the transaction that
    // created the user and sees the same `now`.
    Account account{context, user};
    Apply(account, setup);
  });
  return user;
}

void ChangePlayer(LocalServer& server, int user, const PlayerSetup& setup) {
  server.Transact(user, [&](Account& account) { Apply(account, setup); });
}

PlayerState ReadPlayer(LocalServer& server, int user) {
  PlayerState state;
  server.Transact(user, [&](Account& account) {
    const Json row = account.db.Row("SELECT * FROM users JOIN activity ON id = id_user WHERE id = ?", user);
    // The join gives no row for an unknown id, which has to throw here, before the columns are
    // read.
    if (row.is_null()) throw std::invalid_argument(fmt::format("There is no player {}", user));
    const Wallet wallet = WalletOf(account);
    state = {.name = row.at("username"),
             .country = row.at("country"),
             .consent = row.at("consent") == 1,
             .tutorialStep = TutorialStep(account),
             .level = wallet.level,
             .experience = wallet.experience,
             .coins = wallet.money,
             .gems = wallet.gems,
             .activityPoints = row.at("points"),
             .resorts = UnlockedResorts(account)};
    // These add to the maps and chests, so they must follow the assignment above, which replaces
    // the whole state.
    ReadBelongings(account, state);
    ReadRecords(account, state);
  });
  return state;
}

std::string ReplaceToken(LocalServer& server, int user) {
  std::string token;
  server.Transact(user, [&](Account& account) { token = IssueToken(account); });
  return token;
}

std::vector<std::string> RemoteLog(LocalServer& server, const std::string& log) {
  std::vector<std::string> records;
  server.Transact([&](Context& context) {
    for (const Json& row : context.db.Rows("SELECT record FROM remote_logs WHERE log = ? ORDER BY id", log)) {
      records.push_back(row.at("record"));
    }
  });
  return records;
}

}  // namespace local_server
