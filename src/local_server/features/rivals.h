#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// Somebody in a table or a club: a simulated player or a real one.
struct Person {
  int id;
  std::string name;
  std::string country;
};

/// Simulated players' ids lie above those of accounts.
bool IsRival(int id);
/// Different simulated players; fewer than `count` only if the world has no more.
std::vector<Person> PickRivals(const World& world, Random& random, int count);
std::optional<Person> FindPerson(Context& context, int id);

/// The recording closest to `skill`, timed a little slower so that rivals who share one do not tie.
Run RivalRun(const Track& track, double skill, Random& random);

/// An opponent's fields as the game reads them, apart from `id_track` and `position`.
Json DescribeOpponent(const Person& person, const Run& run, int card,
                      const std::array<std::optional<int>, 3>& skills = {});

}  // namespace local_server
