/*
 * Maps step numbers to states and finds a state's place in the sequences that the caller passes
 * in, keeping nothing between calls.
 */
#include "game/tutorial/tutorial_state.h"

#include <algorithm>

namespace game {

TutorialState TutorialNumberToState(int number) {
  // Guided steps send their own number plus one, which after the skier's is no state's.
  if (number == static_cast<int>(TutorialState::CLICKONSKIER) + 1) return TutorialState::CLICKONUPGRADE;
  // Numbers outside the range, such as -1 or 14, become ENDTUTORIAL.
  const auto state = static_cast<TutorialState>(number);
  return state >= TutorialState::FIRSTSTART && state <= TutorialState::ENDTUTORIAL
             ? state
             : TutorialState::ENDTUTORIAL;
}

std::optional<size_t> SequenceOf(const TutorialSequences& sequences, TutorialState state) {
  for (size_t i = 0; i < sequences.size(); ++i) {
    if (std::ranges::count(sequences[i], state) > 0) return i;
  }
  return std::nullopt;
}

TutorialState ResumeState(const TutorialSequences& sequences, const std::vector<TutorialState>& skippable,
                          TutorialState state) {
  for (const auto& sequence : sequences) {
    if (std::ranges::count(sequence, state) == 0) continue;
    state = sequence.front();
    // A skippable CLICKONSKIER gives 7 + 1 = 8, which maps to CLICKONUPGRADE. The loop goes on
    // with the new state, so a later sequence that holds it applies too.
    if (std::ranges::count(skippable, state) > 0) state = TutorialNumberToState(static_cast<int>(state) + 1);
  }
  return state;
}

}  // namespace game
