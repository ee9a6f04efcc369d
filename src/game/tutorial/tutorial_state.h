#pragma once

#include <optional>
#include <vector>

namespace game {

/// Where a new player stands. The values are the server's step numbers, and rise through the tutorial.
enum class TutorialState {
  FIRSTSTART = 0,
  FIRSTMAPSTART = 1,
  SECONDMAPSTART = 2,
  CLICKONCHEST = 3,
  CLICKTOSTARTOPENCHEST = 4,
  CLICKTOOPENCHEST = 5,
  CLICKONPROFILE = 6,
  CLICKONSKIER = 7,
  CLICKONUPGRADE = 9,
  CLICKTOCLOSEUPGRADEDIALOG = 10,
  CLICKTOGOHOME = 11,
  CLICKONGOSKIING = 12,
  ENDTUTORIAL = 13,
};

/// A number that names no step ends the tutorial.
TutorialState TutorialNumberToState(int number);

/// Runs of states that are played in one go: a player who leaves in the middle of one starts it again.
using TutorialSequences = std::vector<std::vector<TutorialState>>;

/// The index of the first sequence that holds `state`.
std::optional<size_t> SequenceOf(const TutorialSequences& sequences, TutorialState state);

/// Where a player who left at `state` carries on: the head of its sequence, or the state after a skippable
/// head.
TutorialState ResumeState(const TutorialSequences& sequences, const std::vector<TutorialState>& skippable,
                          TutorialState state);

}  // namespace game
