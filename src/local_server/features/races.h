#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// An uploaded race, checked: the player owns the card and the skills, and they fit the track.
struct FinishedRace {
  const Track& track;
  const Item& card;
  /// Skill ids by slot.
  std::array<std::optional<int>, 3> skills;
  Run run;
  bool won;
  /// An event race beats no task and sets no best time. Whether the player may run it is the event's to
  /// check.
  std::optional<int> event;

  bool IsTutorial() const { return track.resort == 0; }
};

}  // namespace local_server
