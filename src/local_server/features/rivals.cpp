/*
 * Supplies simulated players and their runs from the world's data, and looks up real and simulated
 * people alike. A simulated player's id is FIRST_RIVAL_ID plus the place in the `rivals` list, so
 * FindPerson gets the place back by subtracting. Reordering that list therefore gives existing ids
 * to other people.
 */
#include "local_server/features/rivals.h"

#include "local_server/world/race_time.h"

namespace local_server {
namespace {

constexpr int FIRST_RIVAL_ID = 1'000'000'000;
/// Hundredths; too few for the eye to tell that the ghost finished earlier.
constexpr int MAX_TIME_ADDED = 30;

std::vector<Person> AllRivals(const World& world) {
  std::vector<Person> rivals;
  for (const Json& row : world.File("rivals").at("rivals")) {
    // The size before the push is the row's place, so the third row gets 1'000'000'002.
    rivals.push_back({FIRST_RIVAL_ID + static_cast<int>(rivals.size()), row.at("name"), row.at("country")});
  }
  return rivals;
}

}  // namespace

bool IsRival(int id) {
  return id >= FIRST_RIVAL_ID;
}

std::vector<Person> PickRivals(const World& world, Random& random, int count) {
  std::vector<Person> rivals = AllRivals(world);
  random.Shuffle(rivals);
  // A negative count gives nobody, and one above the list's length gives the whole list.
  rivals.resize(std::clamp(count, 0, static_cast<int>(rivals.size())));
  return rivals;
}

std::optional<Person> FindPerson(Context& context, int id) {
  if (IsRival(id)) {
    const Json& rivals = context.world.File("rivals").at("rivals");
    const auto place = static_cast<size_t>(id - FIRST_RIVAL_ID);
    if (place >= rivals.size()) return std::nullopt;
    return Person{id, rivals[place].at("name"), rivals[place].at("country")};
  }
  const Json row = context.db.Row("SELECT username, country FROM users WHERE id = ?", id);
  return row.is_null() ? std::nullopt : std::optional(Person{id, row.at("username"), row.at("country")});
}

Run RivalRun(const Track& track, double skill, Random& random) {
  Run run = track.RunClosestTo(skill);
  // Only the finish time changes; the splits and the ghost stay as recorded.
  run.time += random.Between(0, MAX_TIME_ADDED);
  return run;
}

Json DescribeOpponent(const Person& person, const Run& run, int card,
                      const std::array<std::optional<int>, 3>& skills) {
  return {{"name", person.name},
          {"country", person.country},
          {"finalTime", FormatRaceTime(run.time)},
          {"splitTime", run.splits},
          {"ghost", run.ghost},
          {"id_card", card},
          {"id_skill_1", OrNull(skills[0])},
          {"id_skill_2", OrNull(skills[1])},
          {"id_skill_3", OrNull(skills[2])}};
}

}  // namespace local_server
