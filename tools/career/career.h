#pragma once

#include <cstdio>
#include <map>
#include <optional>

namespace driver {
class Driver;
}

namespace career {

/// Beats most easy and medium opponents, and not the hard ones of a resort with the cards that it gives.
constexpr float USUAL_SKILL = 0.6f;

/// Where a career got, by the number of the race after which it happened.
struct Progress {
  /// The last resort of every mode opened.
  bool finished = false;
  int races = 0;
  std::optional<int> firstUpgrade;
  /// By level, and by resort id.
  std::map<int, int> levels;
  std::map<int, int> resorts;
  /// Tracks of an opened resort whose discipline the player held no card for.
  int tracksWithoutCard = 0;
};

/// Plays the career of the driver's player, who has just finished the tutorial, without purchases: the
/// autopilot at `skill` races the next unbeaten task with the best card and skills, in sessions with hours
/// between them; chests are opened as they unlock, and whatever can be afforded is upgraded. Every race and
/// milestone goes to `log` unless it is null.
Progress PlayCareer(driver::Driver& driver, int user, float skill, std::FILE* log = stdout);

}  // namespace career
