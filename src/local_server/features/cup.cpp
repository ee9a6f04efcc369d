/*
 * Fills a resort's tables when the cup is constructed and ranks the entrants on request. Accounts
 * enter first with their stored best times, then simulated rivals take the places left up to the
 * entrant limit. The order of entry is also the tie-break, since both the tables and the standings
 * are sorted stably.
 */
#include "local_server/features/cup.h"

namespace local_server {
namespace {

/// How far a rival's skill on one track strays from their usual.
constexpr double FORM_SPREAD = 0.15;

int EntrantCount(const World& world) {
  return world.File("leagues").at("entrants");
}

}  // namespace

Cup::Cup(Account& account, const Resort& resort, int division, std::int64_t season) {
  // Gives each track a table even if nobody has a time there, so that looking it up does not
  // throw.
  for (const int track : resort.tracks) tables[track] = {};
  EnterAccounts(account, resort, division);
  EnterRivals(account.world, resort, division, season);
  for (auto& [_, table] : tables) std::ranges::stable_sort(table, {}, &Entry::time);
}

void Cup::EnterAccounts(Account& account, const Resort& resort, int division) {
  // The player first, so that they always have a place and win a tie; then whoever raced most recently.
  const Json members = account.db.Rows(
      "SELECT id_user FROM leagues WHERE id_resort = ? AND division = ? ORDER BY id_user = ? DESC, raced_at "
      "DESC "
      "LIMIT ?",
      resort.id, division, account.user, EntrantCount(account.world));
  for (const Json& member : members) {
    // The reference stays valid through the inner loop because `entrants` does not grow there.
    const Person& person = entrants.emplace_back(FindPerson(account, member.at("id_user")).value());
    for (const int track : resort.tracks) {
      const Json best =
          account.db.Row("SELECT * FROM best_times WHERE id_user = ? AND id_track = ?", person.id, track);
      // The account remains an entrant without a row in this table, which `Standings` counts as
      // the last place.
      if (best.is_null()) continue;
      const auto skill = [&](const char* column) {
        return best.at(column).is_null() ? std::nullopt : std::optional(best.at(column).get<int>());
      };
      const Run run{best.at("time"), best.at("splits"), best.at("ghost")};
      tables[track].push_back({person, run.time,
                               DescribeOpponent(person, run, best.at("id_card"),
                                                {skill("skill_1"), skill("skill_2"), skill("skill_3")})});
    }
  }
}

void Cup::EnterRivals(const World& world, const Resort& resort, int division, std::int64_t season) {
  // Divisions count from 1, the list from 0.
  const Json& skills = world.File("leagues").at("divisions").at(division - 1).at("skill");
  Random random{resort.id, division, season};
  // Rolled in a fixed order, so that those who remain keep their times when an account takes a place.
  for (const Person& rival : PickRivals(world, random, EntrantCount(world))) {
    // The rivals are picked for a full field, whatever the number of accounts: with 10 places and
    // 3 accounts, the first 7 enter and the rest are dropped.
    if (std::ssize(entrants) >= EntrantCount(world)) break;
    entrants.push_back(rival);
    const double usualSkill =
        std::lerp(skills.at(0).get<double>(), skills.at(1).get<double>(), random.Fraction());
    for (const int id : resort.tracks) {
      const Track& track = world.tracks.at(id);
      // Rolled per track around the usual skill: a usual 0.5 gives 0.35 to 0.65, which may leave
      // the division's own range.
      const double form = std::lerp(-FORM_SPREAD, FORM_SPREAD, random.Fraction());
      const Run run = RivalRun(track, usualSkill + form, random);
      tables[id].push_back({rival, run.time, DescribeOpponent(rival, run, track.opponentCard)});
    }
  }
}

std::vector<Cup::Standing> Cup::Standings() const {
  std::vector<Standing> standings;
  for (const Person& person : entrants) {
    int score = 0;
    for (const auto& [_, table] : tables) {
      const int place = PlaceOf(person.id, table);
      // A table can be shorter than the list of entrants. With 10 entrants and 8 times, `PlaceOf`
      // gives 9 for somebody missing, but 11 is added.
      score += place <= std::ssize(table) ? place : static_cast<int>(entrants.size()) + 1;
    }
    standings.push_back({person, score});
  }
  std::ranges::stable_sort(standings, {}, &Standing::score);
  return standings;
}

}  // namespace local_server
