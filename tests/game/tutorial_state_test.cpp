/*
 * Checks where a stored tutorial step resumes after a restart.
 */
#include "game/tutorial/tutorial_state.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum TutorialState;

TEST(TutorialState, AStoredStepResumesAtTheHeadOfItsSequenceOrPastSkippableOnes) {
  const TutorialSequences sequences{{FIRSTSTART, FIRSTMAPSTART, SECONDMAPSTART},
                                    {CLICKONPROFILE, CLICKONSKIER, CLICKONUPGRADE},
                                    {CLICKTOCLOSEUPGRADEDIALOG},
                                    {CLICKTOGOHOME, CLICKONGOSKIING},
                                    {ENDTUTORIAL}};
  // With both skippable states passed over, the third sequence has nothing left and the fourth
  // begins at CLICKONGOSKIING, which is where steps 10 and 12 resume. The step -1 gives
  // ENDTUTORIAL.
  const std::pair<int, TutorialState> cases[] = {{2, FIRSTSTART},       {8, CLICKONPROFILE},
                                                 {10, CLICKONGOSKIING}, {12, CLICKONGOSKIING},
                                                 {14, ENDTUTORIAL},     {-1, ENDTUTORIAL}};
  for (const auto& [step, expected] : cases) {
    EXPECT_EQ(ResumeState(sequences, {CLICKTOCLOSEUPGRADEDIALOG, CLICKTOGOHOME}, TutorialNumberToState(step)),
              expected)
        << step;
  }
}

}  // namespace
}  // namespace game
