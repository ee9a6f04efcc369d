#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using std::chrono::milliseconds;

struct Turns {
  milliseconds took;
  int finished = 0;
};

/// Ten frames shown one after the other.
Turns ShowTen(bool displayWaits) {
  const auto start = FramePacer::Clock::now();
  FramePacer pacer;
  Turns turns;
  for (int frame = 0; frame < 10; ++frame) pacer.AwaitShowing(displayWaits, [&] { ++turns.finished; });
  turns.took = std::chrono::duration_cast<milliseconds>(FramePacer::Clock::now() - start);
  return turns;
}

TEST(FramePacer, ShowsSixtyFramesASecondUnlessTheSwapWaitsForTheDisplay) {
  const Turns own = ShowTen(false);
  EXPECT_GE(own.took, milliseconds(166));
  // Each drawn to the end before it is held back, so that it shows the moment that it is due.
  EXPECT_EQ(own.finished, 10);

  // Only the floor that holds a swap which does not wait as it says; a display that waits sets the pace.
  const Turns waiting = ShowTen(true);
  EXPECT_GE(waiting.took, milliseconds(40));
  EXPECT_LT(waiting.took, milliseconds(150));
  EXPECT_EQ(waiting.finished, 0);
}

}  // namespace
}  // namespace app
