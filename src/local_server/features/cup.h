#pragma once

#include "local_server/features/rivals.h"

namespace local_server {

/// One resort's tables in one division and season, as a player sees them: the accounts of that division that
/// have a time there, and simulated rivals for the remaining places.
class Cup {
 public:
  struct Entry {
    Person person;
    /// Hundredths of a second.
    int time;
    /// Its `DescribeOpponent`.
    Json opponent;
  };

  struct Standing {
    Person person;
    /// The sum of the places on all tracks, so lower is better.
    int score;
  };

  Cup(Account& account, const Resort& resort, int division, std::int64_t season);

  /// Fastest first.
  const std::vector<Entry>& Table(int track) const { return tables.at(track); }
  /// Best first. A track that somebody has not finished counts as the place behind the last entrant.
  std::vector<Standing> Standings() const;

  /// From 1; one past the end for somebody who is not in the list.
  static int PlaceOf(int person, const auto& list) {
    const auto row = std::ranges::find(list, person, [](const auto& entry) { return entry.person.id; });
    return static_cast<int>(row - list.begin()) + 1;
  }

 private:
  void EnterAccounts(Account& account, const Resort& resort, int division);
  void EnterRivals(const World& world, const Resort& resort, int division, std::int64_t season);

  std::vector<Person> entrants;
  std::map<int, std::vector<Entry>> tables;
};

}  // namespace local_server
