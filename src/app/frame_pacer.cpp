#include "app/frame_pacer.h"

#include <thread>

namespace app {

void FramePacer::AwaitShowing(bool displayWaits, const std::function<void()>& finish) {
  if (displayWaits) {
    std::this_thread::sleep_until(shown + SHORTEST_PERIOD);
  } else {
    finish();
    AwaitDue();
  }
  shown = Clock::now();
}

void FramePacer::AwaitNextTurn() {
  AwaitDue();
}

void FramePacer::AwaitDue() {
  // A late frame is not made up for.
  due = std::max(due + PERIOD, Clock::now());
  std::this_thread::sleep_until(due);
}

}  // namespace app
