/*
 * Turns race results into club points, and the points of a fixed period into a chest that members
 * collect once the period is over. A finished race books points under the player's club of that
 * moment, and the rank is worked out afresh from those points whenever it is asked for. Status,
 * member list, badge and collection all rest on the same test of whether the previous period's
 * chest still waits.
 */
#include "local_server/core/features.h"
#include "local_server/features/chests.h"
#include "local_server/features/club_life.h"
#include "local_server/features/races.h"

namespace local_server {
namespace {

/// What a club earned in one of the periods, which are the same for all clubs.
struct ChestPeriod {
  Seconds start = 0, end = 0;
  Json members;
  int points = 0;
  int rank = 0;
};

// Periods start at multiples of their length: with a length of 100, the moment 250 falls into 200
// to 300, and 300 opens the next.
ChestPeriod PeriodAt(Context& context, int club, Seconds moment) {
  const Seconds length = ClubRule(context, "chest_period");
  ChestPeriod period;
  period.start = moment - moment % length;
  period.end = period.start + length;
  period.members = MembersOf(context, club, period.start, period.end);
  period.points = SumOf(period.members, "activity_points");
  // A later row overwrites an earlier one, so the rows must go from the lowest threshold to the
  // highest. Below the first threshold the rank stays 0.
  for (const Json& row : context.world.Rows("definition_clubs_chest")) {
    if (period.points >= row.at("activity_points").get<int>()) period.rank = row.at("rank");
  }
  return period;
}

/// The period that ended last, if the player was a member by then and has yet to collect its chest.
std::optional<ChestPeriod> Uncollected(Account& account) {
  const std::optional<Membership> member = MembershipOf(account, account.user);
  if (!member) return std::nullopt;
  ChestPeriod last =
      PeriodAt(account, member->club, account.now - ClubRule(account, "chest_period").get<Seconds>());
  // The row belongs to the player and not to the club, so moving to another club does not open the
  // same period again.
  const bool isTaken = account.db.Exists("SELECT 1 FROM club_chests WHERE id_user = ? AND period_start = ?",
                                         account.user, last.start);
  if (isTaken || last.rank == 0 || member->joinedAt >= last.end) return std::nullopt;
  return last;
}

/// A chest that waits goes before the one being filled.
ChestPeriod Shown(Account& account) {
  SimulateClubs(account);
  if (std::optional<ChestPeriod> waiting = Uncollected(account)) return *waiting;
  return PeriodAt(account, MembershipOf(account, account.user).value_or(Membership{}).club, account.now);
}

// A waiting chest's period has ended, so its time_end comes out as 0 or less.
Json Status(Call& call) {
  const ChestPeriod period = Shown(call);
  return {{"rank", period.rank}, {"time_end", period.end - call.now}, {"actual_progress", period.points}};
}

Json Collect(Call& call) {
  const std::optional<ChestPeriod> period = Uncollected(call);
  if (!period) return Json::array();
  // The player's one row now names this period, so a repeated request gets the empty list.
  call.db.Run("REPLACE INTO club_chests VALUES (?, ?)", call.user, period->start);
  std::vector<Reward> contents = RollLoot(call, ClubRule(call, "chest_tier"));
  auto coins = std::ranges::find(contents, RewardType::Money, &Reward::reward);
  if (coins == contents.end()) coins = contents.insert(contents.begin(), {.reward = RewardType::Money});
  // With rank 3 and 50 coins per rank, 150 coins are added. Loot without coins has just been given
  // a coin entry for this.
  coins->amount += period->rank * ClubRule(call, "chest_coins_per_rank").get<int>();
  return ChestContents(call, GrantChest(call, contents));
}

void CountRace(Call& call, const FinishedRace& race, Json& /*answer*/) {
  const std::optional<Membership> member = MembershipOf(call, call.user);
  if (!member) return;
  call.db.Run("INSERT INTO club_activity VALUES (?, ?, ?, ?)", member->club, call.user, call.now,
              ClubRule(call, race.won ? "points_per_win" : "points_per_race"));
}

}  // namespace

void AddClubChest(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS club_activity (id_club INTEGER, id_user INTEGER, at INTEGER, points INTEGER);
    CREATE INDEX IF NOT EXISTS club_activity_by_member ON club_activity (id_club, id_user, at);
    CREATE TABLE IF NOT EXISTS club_chests (id_user INTEGER PRIMARY KEY REFERENCES users, period_start INTEGER))");
  features.Operation("club_chest", Status);
  features.Operation("club_chest_activity", [](Call& call) { return Shown(call).members; });
  features.Operation("pick_club_chest", Collect);
  features.raceFinished += CountRace;
  features.countBadges += [](Account& account, std::map<Badge, int>& badges) {
    if (Uncollected(account)) ++badges[Badge::Clubs];
  };
}

}  // namespace local_server
