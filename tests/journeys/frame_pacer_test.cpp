#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using std::chrono::milliseconds;

/// How long ten turns of the loop take, each showing a frame at once.
milliseconds TenTurns(bool displayWaits) {
  const auto start = FramePacer::Clock::now();
  FramePacer pacer;
  for (int turn = 0; turn < 10; ++turn) {
    pacer.Begin();
    pacer.End(true, displayWaits);
  }
  return std::chrono::duration_cast<milliseconds>(FramePacer::Clock::now() - start);
}

TEST(FramePacer, KeepsToSixtyFramesASecondUnlessTheSwapWaitsForTheDisplay) {
  EXPECT_GE(TenTurns(false), milliseconds(166));
  // Only the floor that holds a swap which does not wait as it says; a display that waits sets the pace.
  const milliseconds waiting = TenTurns(true);
  EXPECT_GE(waiting, milliseconds(40));
  EXPECT_LT(waiting, milliseconds(150));
}

}  // namespace
}  // namespace app
