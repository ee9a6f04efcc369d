/*
 * Runs a cup for each resort in seasons of fixed length, and moves players between divisions by
 * their place. A finished race updates the best time and marks the player as racing in the current
 * season. Before the standings, the division or the rewards are read, SettleEndedSeasons closes
 * what has ended, which can change the division and add rewards. Cups are built on demand from a
 * resort, a division and a season number, which is the time divided by the season's length.
 */
#include "local_server/features/leagues.h"

#include "local_server/core/features.h"
#include "local_server/features/chests.h"
#include "local_server/features/cup.h"
#include "local_server/world/race_time.h"

namespace local_server {
namespace {

/// The game slides the cup table in for as long as a resort lists a reward, even a collected one.
constexpr Seconds COLLECTED_REWARD_LIFETIME = 300;
constexpr const char* SEASON_REWARDS = "definition_ranking_reward";

Seconds SeasonLength(const World& world) {
  return world.File("leagues").at("season_hours").get<Seconds>() * HOUR;
}

// With 20 entrants, 5 promoted and 5 relegated, place 5 goes up, place 15 stays and place 16 goes
// down. The clamp keeps the result between 1 and the number of divisions, so the top and bottom
// ones hold their players.
int NextDivision(const Json& rules, int division, int place) {
  if (place <= rules.at("promoted")) ++division;
  if (place > rules.at("entrants").get<int>() - rules.at("relegated").get<int>()) --division;
  return std::clamp(division, 1, static_cast<int>(rules.at("divisions").size()));
}

void AwardSeasonRewards(Account& account, const Resort& resort, int division, int place) {
  const Json& brackets = account.world.File("leagues").at("brackets");
  // Each bracket is the last place that it covers, so they must be in ascending order. With
  // brackets 1, 3 and 10, place 2 falls in bracket 3 and gets the rows whose position is 3; place
  // 11 gets nothing.
  const auto bracket =
      std::ranges::find_if(brackets, [&](const Json& lastPlace) { return place <= lastPlace; });
  if (bracket == brackets.end()) return;
  for (const Json& reward : account.world.Rows(SEASON_REWARDS)) {
    if (reward.at("rarity") != division || reward.at("position") != *bracket) continue;
    account.db.Run("INSERT INTO season_rewards (id_user, id_resort, id_reward, rarity) VALUES (?, ?, ?, ?)",
                   account.user, resort.id, reward.at("id"), division);
  }
}

/// No timer ends a season: each player's is settled by their first request after it.
void SettleEndedSeasons(Account& account) {
  const Seconds length = SeasonLength(account.world);
  // The whole-number division rounds down to the start of the current season: with a length of 100
  // and a time of 250 it gives 200. Only races before that belong to an ended season.
  for (const Json& league :
       account.db.Rows("SELECT * FROM leagues WHERE id_user = ? AND NOT settled AND raced_at < ?",
                       account.user, account.now / length * length)) {
    const Resort* resort = account.world.FindResort(league.at("id_resort"));
    // A row whose resort is unknown stays unsettled and is passed over on each request.
    if (!resort) continue;
    const int division = league.at("division");
    // The cup is that of the season and division the player last raced in, not the current ones.
    // The rewards also go by this old division, and the new one is stored only afterwards.
    const Cup cup(account, *resort, division, league.at("raced_at").get<Seconds>() / length);
    const int place = Cup::PlaceOf(account.user, cup.Standings());
    AwardSeasonRewards(account, *resort, division, place);
    // Setting settled keeps the same season from paying twice.
    account.db.Run("UPDATE leagues SET division = ?, settled = 1 WHERE id_user = ? AND id_resort = ?",
                   NextDivision(account.world.File("leagues"), division, place), account.user, resort->id);
  }
}

void KeepIfBest(Account& account, const FinishedRace& race) {
  const Run& run = race.run;
  // An equal time also counts as kept, so the earlier run with its ghost and skills stays.
  if (account.db.Exists("SELECT 1 FROM best_times WHERE id_user = ? AND id_track = ? AND time <= ?",
                        account.user, race.track.id, run.time)) {
    return;
  }
  account.db.Run("REPLACE INTO best_times VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", account.user, race.track.id,
                 run.time, run.splits, run.ghost, race.card.id, OrNull(race.skills[0]),
                 OrNull(race.skills[1]), OrNull(race.skills[2]));
}

const Resort& ResortAsked(const Call& call) {
  const Resort* resort = call.world.FindResort(call.Int("id_resort"));
  if (!resort) throw RequestError("There is no such resort");
  return *resort;
}

int CurrentDivision(Account& account, const Resort& resort) {
  // Settling comes first because it may move the player up or down. Without a row the division is
  // 1, the same one that EnterRace gives to a new row.
  SettleEndedSeasons(account);
  return account.db
      .Value("SELECT division FROM leagues WHERE id_user = ? AND id_resort = ?", account.user, resort.id)
      .value_or(1);
}

Cup CurrentCup(Account& account, const Resort& resort) {
  return {account, resort, CurrentDivision(account, resort), account.now / SeasonLength(account.world)};
}

Json TableRow(const Person& person, int position, Json finalTime) {
  return {{"id_user", person.id},
          {"username", person.name},
          {"country", person.country},
          {"position", position},
          {"finalTime", std::move(finalTime)}};
}

/// An entry for each track, then the cup's as track 0: the game takes the last entry for the resort's own.
Json Ranking(Call& call) {
  const Resort& resort = ResortAsked(call);
  const Cup cup = CurrentCup(call, resort);
  const Seconds length = SeasonLength(call.world);
  Json entries = Json::array();
  // The returned reference points into the last entry, and the next call may move the entries in
  // memory. Each table must therefore be filled before another entry is added.
  const auto addEntry = [&, division = CurrentDivision(call, resort)](int track) -> Json& {
    entries.push_back({{"id_track", track},
                       {"start", call.now % length},
                       {"end", length - call.now % length},
                       {"id_rarity", division},
                       {"novice", "0"},
                       {"table", Json::array()}});
    return entries.back()["table"];
  };

  for (const int track : resort.tracks) {
    Json& table = addEntry(track);
    for (const Cup::Entry& entry : cup.Table(track)) {
      table.push_back(TableRow(entry.person, static_cast<int>(table.size()) + 1, FormatRaceTime(entry.time)));
    }
  }
  Json& table = addEntry(0);
  // In the cup's own table the position field carries the score, and the rows have no time.
  for (const auto& [person, score] : cup.Standings()) table.push_back(TableRow(person, score, nullptr));
  return entries;
}

/// On each track, whoever is just ahead of the player; for the leader, the runner-up.
Json NextOpponents(Call& call) {
  const Resort& resort = ResortAsked(call);
  const Cup cup = CurrentCup(call, resort);
  Json opponents = Json::array();
  for (const int track : resort.tracks) {
    const std::vector<Cup::Entry>& table = cup.Table(track);
    const int place = Cup::PlaceOf(call.user, table);
    // Places count from 1 and indexes from 0, so place 4 takes index 2, which is third place. The
    // leader takes index 1, which is missing when nobody else is in the table.
    const int index = place == 1 ? 1 : place - 2;
    if (index < std::ssize(table)) {
      opponents.push_back(table[index].opponent);
    } else {
      // Accounts fill the cup, and none of the others has finished this track.
      const Track& course = call.world.tracks.at(track);
      const Person rival = PickRivals(call.world, call.random, 1).at(0);
      opponents.push_back(DescribeOpponent(rival, course.runs.front(), course.opponentCard));
    }
    opponents.back().update({{"id_track", track}, {"position", place}});
  }
  return opponents;
}

Json BestTimes(Call& call) {
  Json times = Json::array();
  for (const int track : ResortAsked(call).tracks) {
    const auto best =
        call.db.Value("SELECT time FROM best_times WHERE id_user = ? AND id_track = ?", call.user, track);
    // Tracks that the player has no time on are left out of the answer.
    if (best) times.push_back({{"id_track", track}, {"finalTime", FormatRaceTime(*best)}});
  }
  return times;
}

Json SeasonRewards(Call& call) {
  SettleEndedSeasons(call);
  // Rewards not yet collected have a null collected_at, which the comparison never matches, so
  // they are kept without limit.
  call.db.Run("DELETE FROM season_rewards WHERE id_user = ? AND collected_at < ?", call.user,
              call.now - COLLECTED_REWARD_LIFETIME);
  return call.db.Rows(
      "SELECT id_resort, id_reward, rarity, collected_at IS NOT NULL AS status FROM season_rewards WHERE "
      "id_user = ? "
      "ORDER BY id",
      call.user);
}

Json CollectSeasonReward(Call& call) {
  // Only an uncollected reward is found, so a second claim is refused.
  const std::optional<int> id = call.db.Value(
      "SELECT id FROM season_rewards WHERE id_user = ? AND id_resort = ? AND id_reward = ? AND collected_at "
      "IS NULL",
      call.user, call.Int("id_resort"), call.Int("id_reward"));
  const Json* reward = call.world.FindRow(SEASON_REWARDS, {{"id", call.Int("id_reward")}});
  if (!id || !reward) return Result(false);
  // The row is marked and not deleted, so that SeasonRewards can still list it as collected for a
  // while.
  call.db.Run("UPDATE season_rewards SET collected_at = ? WHERE id = ?", call.now, *id);
  // The season reward refers to a row of the definitions, and that row's own id_reward is what
  // GrantChest takes.
  return {{"result", true}, {"hash", GrantChest(call, reward->at("id_reward").get<int>())}};
}

/// Times that a race down the track could have taken, and the divisions of the rules.
void AddRanges(const World& world, std::vector<Range>& ranges) {
  for (const auto& [id, track] : world.tracks)
    ranges.push_back(
        {"best_times", "time", track.floor, std::numeric_limits<int>::max(), {{"id_track", id}}});
  ranges.push_back({"leagues", "division", 1, std::ssize(world.File("leagues").at("divisions"))});
}

}  // namespace

void EnterRace(Account& account, const FinishedRace& race) {
  if (race.event || race.IsTutorial()) return;
  // This must come before the insert below, which overwrites raced_at and clears settled: the
  // ended season would otherwise be lost along with its rewards.
  SettleEndedSeasons(account);
  KeepIfBest(account, race);
  // A first race at the resort starts in division 1. On a conflict the division is left as it is.
  account.db.Run(
      "INSERT INTO leagues VALUES (?1, ?2, 1, ?3, 0) ON CONFLICT DO UPDATE SET raced_at = ?3, settled = 0",
      account.user, race.track.resort, account.now);
}

void AddLeagues(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS best_times (
      id_user INTEGER REFERENCES users, id_track INTEGER NOT NULL, time INTEGER NOT NULL, splits TEXT NOT NULL,
      ghost TEXT NOT NULL, id_card INTEGER NOT NULL, skill_1 INTEGER, skill_2 INTEGER, skill_3 INTEGER,
      PRIMARY KEY (id_user, id_track));
    CREATE TABLE IF NOT EXISTS leagues (
      id_user INTEGER REFERENCES users, id_resort INTEGER NOT NULL, division INTEGER NOT NULL,
      raced_at INTEGER NOT NULL, settled INTEGER NOT NULL, PRIMARY KEY (id_user, id_resort));
    CREATE TABLE IF NOT EXISTS season_rewards (
      id INTEGER PRIMARY KEY, id_user INTEGER REFERENCES users, id_resort INTEGER, id_reward INTEGER, rarity INTEGER,
      collected_at INTEGER))");
  features.Progress("best_times");
  features.Progress("leagues");
  features.ranges += AddRanges;
  features.Operation("ranking", Ranking);
  features.Operation("resortTracksOpponentQuery", NextOpponents);
  features.Operation("user_track_time", BestTimes);
  features.Operation("league_reward", SeasonRewards);
  features.Operation("league_reward_take", CollectSeasonReward);
  features.raceFinished += [](Call& call, const FinishedRace& race, Json&) { EnterRace(call, race); };
}

}  // namespace local_server
